// The main window's product rows: up to eight materials and their shares.

#include "wizard/frmmain.h"

#include "materials/dlgaddproduct.h"
#include "materials/materialssource.h"
#include "materials/productrows.h"
#include "engine/mixaverages.h"
#include "engine/pagechecks.h"
#include "numbertext/numbertext.h"
#include "startup/fonts.h"
#include "startup/twips.h"
#include "wizard/controls.h"
#include "wizard/fieldcolour.h"
#include "startup/numbervalidator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace {

void WriteBack(QLineEdit* field, const QString& text)
{
    if (field->text() != text) {
        field->setText(text);
    }
}

} // namespace

// The dialog's way into the rows, without it knowing the window.
class frmMain::ProductRowsOfMain final : public ProductRows {
public:
    explicit ProductRowsOfMain(frmMain& main) : m_main(main) {}

    void WriteProductRow(const PickedProduct& product) override { m_main.WriteProductRow(product); }
    void CalculateFactor() override { m_main.CalculateFactor(); }
    void CalculateAverage() override { m_main.CalculateAverage(); }

private:
    frmMain& m_main;
};

void frmMain::CreateProductRows(QWidget* frame)
{
    AddFieldLabel(frame, "lblProduct", QStringLiteral("Product"), 600, 240);
    // "%" stands centred over the share column, from 6840 to the column's end.
    QLabel* factor =
        AddLabel(frame, "lblFactor", QStringLiteral("%"), 6840, 240, 6720 + 800 - 6840, 255);
    factor->setAlignment(Qt::AlignCenter);

    for (int row = 1; row <= 8; ++row) {
        const size_t index = static_cast<size_t>(row - 1);
        const int top = 480 + 360 * (row - 1);
        const QString number = QString::number(row);

        auto* add = new QPushButton(QStringLiteral("??"), frame);
        add->setObjectName(QStringLiteral("pbAdd") + number);
        add->setToolTip(QStringLiteral("Add Product"));
        add->setFont(TahomaFont());
        add->setGeometry(TwipsRect(120, top, 375, 255));
        connect(add, &QPushButton::clicked, this, [this, row] { pbAdd_Click(row); });
        m_pbAdd[index] = add;

        m_dfsProd[index] =
            AddTextBox(frame, qPrintable(QStringLiteral("dfsProd") + number), 600, top, 6012);
        m_dfnFactor[index] = AddTextBox(frame, qPrintable(QStringLiteral("dfnFactor") + number),
                                        6720, top, row == 1 ? 795 : 800);
        m_dfnFactor[index]->setAlignment(Qt::AlignCenter);

        m_dfnKrimp[index] =
            AddTextBox(frame, qPrintable(QStringLiteral("dfnKrimp") + number), 0, top, 0);
        m_dfnDens[index] =
            AddTextBox(frame, qPrintable(QStringLiteral("dfnDens") + number), 0, top, 0);
        m_dfnWarmte[index] =
            AddTextBox(frame, qPrintable(QStringLiteral("dfnWarmte") + number), 0, top, 0);
        for (QLineEdit* hidden : {m_dfnKrimp[index], m_dfnDens[index], m_dfnWarmte[index]}) {
            hidden->setText(QStringLiteral("0"));
            hidden->hide();
        }

        if (row > 1) {
            add->hide();
            m_dfsProd[index]->hide();
            m_dfnFactor[index]->hide();
        }
    }
    // Any change of a share or a name recomputes the total at once, so the
    // sum shown is never stale and counts the rows the calculation counts.
    for (QLineEdit* share : m_dfnFactor) {
        share->setValidator(new NumberValidator(share));
        connect(share, &QLineEdit::textChanged, this, &frmMain::CalculateAverage);
    }
    for (size_t index = 0; index < m_dfsProd.size(); ++index) {
        // Before the total and the check, which must find the row's values.
        connect(m_dfsProd[index], &QLineEdit::textChanged, this,
                [this, index] { MatchMaterial(index); });
        connect(m_dfsProd[index], &QLineEdit::textChanged, this, &frmMain::CalculateAverage);
        for (QLineEdit* value : {m_dfnKrimp[index], m_dfnDens[index], m_dfnWarmte[index]}) {
            connect(value, &QLineEdit::textChanged, this, [this, index] { AdoptMaterial(index); });
        }
    }
}

bool frmMain::RowHoldsValues(size_t index) const
{
    MainFieldSet row;
    row.dfnKrimp[index] = m_dfnKrimp[index]->text().toStdString();
    row.dfnWarmte[index] = m_dfnWarmte[index]->text().toStdString();
    return HoldsMaterial(row, static_cast<int>(index));
}

void frmMain::AdoptMaterial(size_t index)
{
    // Values the program puts into the row (a pick, an opened job) are those
    // of the material the row names; its name, when it changes too, follows
    // them and is adopted then. Values the row restores or clears itself
    // tell nothing new.
    if (m_matchingMaterial || !RowHoldsValues(index)) {
        return;
    }
    m_rowMaterial[index] = PickedProduct{m_dfsProd[index]->text(), m_dfnKrimp[index]->text(),
                                         m_dfnDens[index]->text(), m_dfnWarmte[index]->text()};
}

void frmMain::MatchMaterial(size_t index)
{
    QLineEdit* name = m_dfsProd[index];
    // A name the program writes, or one undone back to what it wrote, names
    // the values it came with.
    if (!name->isModified()) {
        AdoptMaterial(index);
    }
    // A row holds its material's values exactly while it shows that
    // material's name, however the name came back: typed, undone or picked.
    // Any other name is no material, and carries no values of one it does
    // not name.
    const std::optional<PickedProduct>& material = m_rowMaterial[index];
    const bool named = material && material->sName == name->text();
    const QString zero = QStringLiteral("0");
    m_matchingMaterial = true;
    WriteBack(m_dfnKrimp[index], named ? material->sKrimp : zero);
    WriteBack(m_dfnDens[index], named ? material->sDens : zero);
    WriteBack(m_dfnWarmte[index], named ? material->sWarmte : zero);
    m_matchingMaterial = false;
    // A name the program writes shows from its start, as every field does;
    // one the user types keeps the cursor where the typing goes on.
    if (!name->isModified()) {
        name->setCursorPosition(0);
    }
}

MaterialsSource& frmMain::Materials() const
{
    return m_materials != nullptr ? *m_materials : ProgramMaterials();
}

void frmMain::pbAdd_Click(int row)
{
    nProduct = static_cast<qint16>(row);
    {
        ProductRowsOfMain rows(*this);
        dlgAddProduct dialog(rows, Materials(), this);
        dialog.exec();
    }
    Activate();
    // The next row shows whether the dialog ended with OK or with Cancel.
    if (row < 8) {
        const size_t next = static_cast<size_t>(row);
        m_pbAdd[next]->show();
        m_dfsProd[next]->show();
        m_dfnFactor[next]->show();
    }
}

void frmMain::WriteProductRow(const PickedProduct& product)
{
    if (nProduct < 1 || nProduct > 8) {
        return;
    }
    const size_t index = static_cast<size_t>(nProduct - 1);
    // The values first: the name's change recomputes the total and checks
    // the row, which must find its material there.
    m_dfnKrimp[index]->setText(product.sKrimp);
    m_dfnDens[index]->setText(product.sDens);
    m_dfnWarmte[index]->setText(product.sWarmte);
    m_dfsProd[index]->setText(product.sName);
    // The same name picked again is no change of the text.
    m_dfsProd[index]->setCursorPosition(0);
}

qint16 frmMain::CalculateAantalProducten() const
{
    qint16 named = 0;
    for (const QLineEdit* name : m_dfsProd) {
        if (NamesAProduct(name->text().toStdString())) {
            ++named;
        }
    }
    return named;
}

void frmMain::CalculateFactor()
{
    AantalProducten = CalculateAantalProducten();
    if (AantalProducten == 0) {
        return;
    }
    const QString share =
        QString::fromStdString(NumberToText(RoundHalfEven(100.0 / AantalProducten, 2)));
    for (size_t index = 0; index < m_dfsProd.size(); ++index) {
        if (NamesAProduct(m_dfsProd[index]->text().toStdString())) {
            m_dfnFactor[index]->setText(share);
        }
    }
}

void frmMain::CalculateAverage()
{
    CalculateFactorSum();
    CheckFactor();
    CheckProductPage();
}

void frmMain::CalculateFactorSum()
{
    // The rows and the reading the calculation uses: a named row's share,
    // with either decimal mark.
    const ShareTotal total = CalculateShareTotal(FieldSet());
    m_dfnFactor_sum->setText(QString::fromStdString(total.text));
    SetFieldColour(m_dfnFactor_sum, total.addsUp ? FieldColour::Normal : FieldColour::Red);
}

void frmMain::CheckFactor()
{
    for (QLineEdit* share : m_dfnFactor) {
        if (share->text().isEmpty()) {
            share->setText(QStringLiteral("0"));
        }
    }
}
