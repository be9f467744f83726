#pragma once

// The About box: the maker's logo, the product line with its version and the
// maker's postal and contact details. Fixed content; opened modally.

#include <QDialog>

class dlgAboutTervalon : public QDialog {
    Q_OBJECT

public:
    explicit dlgAboutTervalon(QWidget* owner);
};
