// The job's fit in the band below the remarks: one line naming it, and in
// red the words of each model that says the part will not go in.

#include "results/frmresults.h"

#include "startup/fonts.h"
#include "startup/twips.h"

#include <QLabel>

namespace {

const QColor kRed(255, 0, 0);

} // namespace

void frmResults::AddFitLines()
{
    m_lblFit = new QLabel(this);
    m_lblFit->setObjectName("lblFit");
    m_lblFit->setFont(TahomaFont(false));
    m_lblFit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lblFit->setGeometry(TwipsRect(2535, 5850, 5760, 255));

    m_lblJoining = new QLabel(this);
    m_lblJoining->setObjectName("lblJoining");
    m_lblJoining->setFont(TahomaFont(false));
    m_lblJoining->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblJoining->setWordWrap(true);
    m_lblJoining->setGeometry(TwipsRect(2535, 6105, 5760, 315));
    QPalette palette = m_lblJoining->palette();
    palette.setColor(QPalette::WindowText, kRed);
    m_lblJoining->setPalette(palette);
}

void frmResults::ShowFit(const std::string& line, const std::vector<std::string>& words)
{
    m_fitLine = line;
    m_joiningWords = words;

    const QString whole = QString::fromStdString(line);
    const QString shown =
        m_lblFit->fontMetrics().elidedText(whole, Qt::ElideRight, m_lblFit->width());
    m_lblFit->setText(shown);
    m_lblFit->setToolTip(shown == whole ? QString() : whole);

    QString said;
    for (const std::string& sentence : words)
        said += (said.isEmpty() ? "" : " ") + QString::fromStdString(sentence);
    m_lblJoining->setText(said);
    m_lblJoining->setToolTip(said);
}
