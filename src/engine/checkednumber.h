#pragma once

// Arithmetic that stops the run instead of producing an infinity or a
// not-a-number: every result must be a finite double, a divisor must not be
// zero and a square root needs a number that is not negative.

#include <cmath>
#include <string>

// Thrown inside the engine when a step cannot go on; RunCalculation catches it
// and turns it into a CalculationError, so it never leaves the engine.
struct RunStopped {
    std::string cause; // what went wrong, without the step's name
    std::string fieldName = {};
    std::string fieldCaption = {};
    std::string text = {};
};

class Number {
public:
    // Implicit, so that the constants of the formulas mix with read values.
    Number(double value) : m_value(value) {}

    double Value() const { return m_value; }

    friend Number operator+(Number a, Number b) { return Checked(a.m_value + b.m_value); }
    friend Number operator-(Number a, Number b) { return Checked(a.m_value - b.m_value); }
    friend Number operator*(Number a, Number b) { return Checked(a.m_value * b.m_value); }
    friend Number operator/(Number a, Number b)
    {
        if (b.m_value == 0.0)
            throw RunStopped{"division by zero"};
        return Checked(a.m_value / b.m_value);
    }
    friend bool operator<(Number a, Number b) { return a.m_value < b.m_value; }
    friend bool operator>(Number a, Number b) { return a.m_value > b.m_value; }
    friend bool operator>=(Number a, Number b) { return a.m_value >= b.m_value; }
    friend bool operator==(Number a, Number b) { return a.m_value == b.m_value; }

private:
    static Number Checked(double value)
    {
        if (!std::isfinite(value))
            throw RunStopped{"overflow, a value is too large to compute"};
        return Number(value);
    }

    double m_value;
};

// A division whose divisor comes from the inputs: the cause says which.
inline Number Divide(Number dividend, Number divisor, std::string cause)
{
    if (divisor.Value() == 0.0)
        throw RunStopped{"division by zero, " + std::move(cause)};
    return dividend / divisor;
}

inline Number Abs(Number value)
{
    return Number(std::fabs(value.Value()));
}
