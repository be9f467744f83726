#pragma once

#include "numbertext/numbertext.h"

// Runs a test under the given decimal mark and puts the previous one back:
// every test that depends on the mark states it.
class UnderMark {
public:
    explicit UnderMark(char mark) : m_saved(DecimalSeparator()[0]) { SetDecimalSeparator(mark); }
    ~UnderMark() { SetDecimalSeparator(m_saved); }
    UnderMark(const UnderMark&) = delete;
    UnderMark& operator=(const UnderMark&) = delete;

private:
    char m_saved;
};
