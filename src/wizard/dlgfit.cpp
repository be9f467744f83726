#include "wizard/dlgfit.h"

#include "numbertext/numbertext.h"
#include "startup/fonts.h"
#include "startup/twips.h"
#include "wizard/controls.h"
#include "wizard/fieldcolour.h"
#include "startup/numbervalidator.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

constexpr int kShownDecimals = 3;

QString FromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string ToStd(const QString& text)
{
    return text.toStdString();
}

QString Millimetres(double value)
{
    return FromStd(NumberToTextWithDecimals(value, kShownDecimals));
}

// Red with the reason in the tool tip, or as the platform draws it.
void Mark(QWidget* field, const std::string& refusal)
{
    SetFieldColour(field, refusal.empty() ? FieldColour::Normal : FieldColour::Red);
    field->setToolTip(FromStd(refusal));
}

QLineEdit* AddNumberBox(QWidget* parent, const char* name, int left, int top, int width)
{
    QLineEdit* field = AddTextBox(parent, name, left, top, width);
    field->setValidator(new NumberValidator(field));
    field->setAlignment(Qt::AlignCenter);
    return field;
}

} // namespace

dlgFit::dlgFit(const FitKeys& keys, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("dlgFit"));
    setWindowTitle(QStringLiteral("Fit"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(TahomaFont());
    setFixedSize(Twips(6735), Twips(4860));

    AddFieldLabel(this, "lblNominal", QStringLiteral("Nominal Size"), 240, 180, true);
    m_dfnNominal = AddNumberBox(this, "dfnNominal", 1800, 180, 975);
    AddFieldLabel(this, "lblNominalUnit", QStringLiteral("mm"), 2880, 180);

    m_hole = AddPart("frameHole", QStringLiteral("Hole"), 120, "Hole", true);
    m_shaft = AddPart("frameShaft", QStringLiteral("Shaft"), 3420, "Shaft", false);

    AddFieldLabel(this, "lblClearance", QStringLiteral("Joining Clearance"), 240, 2220, true);
    m_dfnJoiningClearance = AddNumberBox(this, "dfnJoiningClearance", 1800, 2220, 975);
    AddFieldLabel(this, "lblClearanceUnit", QStringLiteral("mm  (0.001 × nominal size unless typed)"),
                  2880, 2220);

    m_tblLimits = new QTableWidget(3, 4, this);
    m_tblLimits->setObjectName(QStringLiteral("tblLimits"));
    m_tblLimits->setFont(TahomaFont());
    m_tblLimits->setGeometry(TwipsRect(120, 2640, 6495, 1140));
    m_tblLimits->setHorizontalHeaderLabels({QStringLiteral("Upper deviation"),
                                            QStringLiteral("Lower deviation"),
                                            QStringLiteral("Largest"), QStringLiteral("Smallest")});
    m_tblLimits->setVerticalHeaderLabels(
        {QStringLiteral("Hole"), QStringLiteral("Shaft"), QStringLiteral("Interference")});
    m_tblLimits->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_tblLimits->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_tblLimits->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tblLimits->setSelectionMode(QAbstractItemView::NoSelection);
    m_tblLimits->setFocusPolicy(Qt::NoFocus);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            m_tblLimits->setItem(row, column, item);
        }

    m_lblKind = AddLabel(this, "lblKind", QString(), 240, 3840, 6375, 420);
    m_lblKind->setWordWrap(true);
    m_lblKind->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_OKButton = new QPushButton(QStringLiteral("OK"), this);
    m_OKButton->setObjectName(QStringLiteral("OKButton"));
    m_OKButton->setGeometry(TwipsRect(4440, 4320, 975, 375));
    m_OKButton->setDefault(true);
    connect(m_OKButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setGeometry(TwipsRect(5520, 4320, 975, 375));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_dfnNominal->setText(FromStd(keys.nominal));
    m_dfnJoiningClearance->setText(FromStd(keys.clearance));
    Show(m_hole, keys.hole, keys.holeUpper, keys.holeLower);
    Show(m_shaft, keys.shaft, keys.shaftUpper, keys.shaftLower);

    for (QLineEdit* field : {m_dfnNominal, m_dfnJoiningClearance, m_hole.upper, m_hole.lower,
                             m_shaft.upper, m_shaft.lower})
        connect(field, &QLineEdit::textChanged, this, &dlgFit::Refresh);
    for (const Part* part : {&m_hole, &m_shaft}) {
        connect(part->cls, &QComboBox::currentTextChanged, this, &dlgFit::Refresh);
        connect(part->byClass, &QRadioButton::toggled, this, &dlgFit::Refresh);
    }
    Refresh();
}

dlgFit::Part dlgFit::AddPart(const char* frameName, const QString& caption, int left,
                             const char* prefix, bool hole)
{
    const std::string name(prefix);
    QGroupBox* frame = AddFrame(this, frameName, caption, left, 600, 3195, 1455);
    Part part;
    part.byClass = new QRadioButton(QStringLiteral("Class"), frame);
    part.byClass->setObjectName(FromStd("rb" + name + "Class"));
    part.byClass->setFont(TahomaFont());
    part.byClass->setGeometry(TwipsRect(240, 330, 1095, 255));
    part.cls = new QComboBox(frame);
    part.cls->setObjectName(FromStd("cmb" + name));
    part.cls->setFont(TahomaFont());
    part.cls->setEditable(true);
    part.cls->setInsertPolicy(QComboBox::NoInsert);
    part.cls->setGeometry(TwipsRect(1440, 300, 1095, 315));
    for (std::string_view common : hole ? fits::CommonHoleClasses() : fits::CommonShaftClasses())
        part.cls->addItem(FromStd(std::string(common)));

    part.byDeviations = new QRadioButton(QStringLiteral("Deviations in µm"), frame);
    part.byDeviations->setObjectName(FromStd("rb" + name + "Deviations"));
    part.byDeviations->setFont(TahomaFont());
    part.byDeviations->setGeometry(TwipsRect(240, 690, 2295, 255));
    AddFieldLabel(frame, ("lbl" + name + "Upper").c_str(), QStringLiteral("Upper"), 480, 1020);
    part.upper = AddNumberBox(frame, ("dfn" + name + "Upper").c_str(), 1080, 1020, 735);
    AddFieldLabel(frame, ("lbl" + name + "Lower").c_str(), QStringLiteral("Lower"), 1920, 1020);
    part.lower = AddNumberBox(frame, ("dfn" + name + "Lower").c_str(), 2400, 1020, 735);
    return part;
}

void dlgFit::Show(const Part& part, const std::string& className, const std::string& upper,
                  const std::string& lower)
{
    const bool typed = className.empty() && (!upper.empty() || !lower.empty());
    (typed ? part.byDeviations : part.byClass)->setChecked(true);
    part.cls->setCurrentText(FromStd(className));
    part.upper->setText(FromStd(upper));
    part.lower->setText(FromStd(lower));
}

FitKeys dlgFit::Keys() const
{
    FitKeys keys;
    keys.nominal = ToStd(m_dfnNominal->text());
    keys.clearance = ToStd(m_dfnJoiningClearance->text());
    const auto take = [](const Part& part, std::string& cls, std::string& upper,
                         std::string& lower) {
        if (part.byClass->isChecked()) {
            cls = ToStd(part.cls->currentText().trimmed());
        } else {
            upper = ToStd(part.upper->text());
            lower = ToStd(part.lower->text());
        }
    };
    take(m_hole, keys.hole, keys.holeUpper, keys.holeLower);
    take(m_shaft, keys.shaft, keys.shaftUpper, keys.shaftLower);
    return keys;
}

std::optional<fits::ClassLimits> dlgFit::Judge(const Part& part, std::optional<double> nominal,
                                               fits::PartKind kind)
{
    const bool byClass = part.byClass->isChecked();
    part.cls->setEnabled(byClass);
    part.upper->setEnabled(!byClass);
    part.lower->setEnabled(!byClass);
    QLineEdit* classText = part.cls->lineEdit();
    for (QWidget* field : {static_cast<QWidget*>(classText), static_cast<QWidget*>(part.upper),
                           static_cast<QWidget*>(part.lower)})
        Mark(field, {});

    fits::PartInput input;
    if (byClass) {
        if (part.cls->currentText().trimmed().isEmpty())
            return std::nullopt;
        input = fits::PartInput::Class(ToStd(part.cls->currentText()));
    } else {
        const std::optional<double> upper = ReadFieldNumber(ToStd(part.upper->text()));
        const std::optional<double> lower = ReadFieldNumber(ToStd(part.lower->text()));
        if (!upper || !lower)
            return std::nullopt;
        input = fits::PartInput::Typed(*upper, *lower);
    }
    // A class is judged by itself where the size is still missing, so that
    // a name no size makes valid turns red at once.
    const fits::ClassLimits limits = fits::LookUpPart(nominal.value_or(1.0), input, kind);
    if (!limits.Ok()) {
        if (byClass) {
            Mark(classText, limits.refusal);
        } else {
            Mark(part.upper, limits.refusal);
            Mark(part.lower, limits.refusal);
        }
        return std::nullopt;
    }
    if (!nominal)
        return std::nullopt;
    return limits;
}

void dlgFit::ClearTable()
{
    for (int row = 0; row < m_tblLimits->rowCount(); ++row)
        for (int column = 0; column < m_tblLimits->columnCount(); ++column)
            m_tblLimits->item(row, column)->setText(QString());
}

void dlgFit::ShowLimits(int row, const std::optional<fits::ClassLimits>& limits, double nominal)
{
    if (!limits)
        return;
    m_tblLimits->item(row, 0)->setText(Millimetres(limits->upper.Millimetres()));
    m_tblLimits->item(row, 1)->setText(Millimetres(limits->lower.Millimetres()));
    m_tblLimits->item(row, 2)->setText(Millimetres(nominal + limits->upper.Millimetres()));
    m_tblLimits->item(row, 3)->setText(Millimetres(nominal + limits->lower.Millimetres()));
}

void dlgFit::Refresh()
{
    ClearTable();
    m_lblKind->clear();

    const std::string nominalText = ToStd(m_dfnNominal->text());
    std::optional<double> nominal = ReadFieldNumber(nominalText);
    std::string nominalRefusal;
    if (nominal && !(*nominal > 0 && *nominal <= fits::kLargestNominal)) {
        nominalRefusal = "ISO 286 gives sizes over 0 up to 3150 mm";
        nominal.reset();
    }
    Mark(m_dfnNominal, nominalRefusal);

    const std::optional<fits::ClassLimits> hole = Judge(m_hole, nominal, fits::PartKind::Hole);
    const std::optional<fits::ClassLimits> shaft = Judge(m_shaft, nominal, fits::PartKind::Shaft);
    if (nominal) {
        ShowLimits(0, hole, *nominal);
        ShowLimits(1, shaft, *nominal);
        m_dfnJoiningClearance->setPlaceholderText(
            FromStd(NumberToText(RoundHalfEven(fits::DefaultJoiningClearance(*nominal), 6))));
    } else {
        m_dfnJoiningClearance->setPlaceholderText(QString());
    }

    const JobFitResult result = ResolveJobFit(Keys());
    std::string clearanceRefusal;
    if (!result.fit && result.refusal.starts_with("fitClearance"))
        clearanceRefusal = result.refusal.substr(result.refusal.find(' ') + 1);
    Mark(m_dfnJoiningClearance, clearanceRefusal.empty() ? "" : "The joining clearance " +
                                                                    clearanceRefusal);
    m_OKButton->setEnabled(result.fit.has_value());
    if (!result.fit)
        return;

    const fits::Fit& fit = result.fit->fit;
    m_tblLimits->item(2, 2)->setText(Millimetres(fit.LargestInterference().Millimetres()));
    m_tblLimits->item(2, 3)->setText(Millimetres(fit.SmallestInterference().Millimetres()));
    // What OK fills, beside the fit it comes from.
    std::string kind(fits::FitKindName(fit.Kind()));
    kind.front() = static_cast<char>(kind.front() - 'a' + 'A');
    m_lblKind->setText(FromStd(
        kind + " fit · joining clearance " +
        NumberToTextWithDecimals(result.fit->joiningClearance, kShownDecimals) +
        " mm · starting dimension " + StartingDimensionText(*result.fit) +
        " mm · wanted final dimension " + WantedFinalDimensionText(*result.fit) + " mm"));
}
