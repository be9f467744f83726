#pragma once

// What the Add Product dialog needs of the window that opened it: a place to
// write the picked material and the recomputation of the shares. The main
// window provides it; the dialog knows nothing else of that window.

#include <QString>

struct PickedProduct {
    QString sName;  // the product's name as the list shows it
    QString sKrimp; // the three values as number texts
    QString sDens;
    QString sWarmte;
};

class ProductRows {
public:
    // Writes the product into the row the dialog was opened for.
    virtual void WriteProductRow(const PickedProduct& product) = 0;
    // The equal split of the shares, then the total and the page check.
    virtual void CalculateFactor() = 0;
    virtual void CalculateAverage() = 0;

protected:
    ~ProductRows() = default;
};
