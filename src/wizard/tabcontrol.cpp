#include "wizard/tabcontrol.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

TabControl::TabControl(QWidget* parent) : QWidget(parent), m_tabBar(new QTabBar(this))
{
    m_tabBar->setObjectName(QStringLiteral("tabStrip"));
    m_tabBar->setExpanding(true);
    m_tabBar->setUsesScrollButtons(false);
    m_tabBar->setDrawBase(false);
    m_tabBar->setElideMode(Qt::ElideNone);
    // The page marks are 17 x 16: squeezed into the style's square slot
    // their exclamation mark blurs into a bar.
    m_tabBar->setIconSize(QSize(17, 16));
    connect(m_tabBar, &QTabBar::currentChanged, this, &TabControl::ShowPage);
}

QWidget* TabControl::AddPage(const QString& caption)
{
    auto* page = new QWidget(this);
    page->setGeometry(rect());
    page->hide();
    m_pages.push_back(page);
    // The strip stays above the pages, which reach up behind it.
    m_tabBar->raise();
    m_tabBar->addTab(caption);
    m_tabBar->setGeometry(0, 0, width(), StripHeight());
    ShowPage(m_tabBar->currentIndex());
    return page;
}

QWidget* TabControl::Page(int index) const
{
    return m_pages.at(static_cast<size_t>(index));
}

int TabControl::Count() const
{
    return static_cast<int>(m_pages.size());
}

int TabControl::CurrentIndex() const
{
    return m_tabBar->currentIndex();
}

void TabControl::SetCurrentIndex(int index)
{
    m_tabBar->setCurrentIndex(index);
}

bool TabControl::IsTabAvailable(int index) const
{
    return m_tabBar->isTabEnabled(index);
}

void TabControl::SetTabAvailable(int index, bool available)
{
    // Only the tab goes grey; its page stays usable for when the program's
    // own navigation makes it current. The strip would move away from a tab
    // made unavailable while current; the current tab stays.
    const int current = m_tabBar->currentIndex();
    const QSignalBlocker quiet(m_tabBar);
    m_tabBar->setTabEnabled(index, available);
    m_tabBar->setCurrentIndex(current);
    GreyCaptionLikePicture(index);
}

void TabControl::SetTabPicture(int index, const QPixmap& picture)
{
    m_tabBar->setTabIcon(index, QIcon(picture));
    GreyCaptionLikePicture(index);
}

void TabControl::GreyCaptionLikePicture(int index)
{
    // The style greys the picture and the caption of an unavailable tab each
    // its own way, the caption often much paler; the caption takes the grey
    // of the picture's darkest ink instead, so the two read as one.
    const QIcon picture = m_tabBar->tabIcon(index);
    if (m_tabBar->isTabEnabled(index) || picture.isNull()) {
        m_tabBar->setTabTextColor(index, QColor());
        return;
    }
    const QImage grey = picture.pixmap(m_tabBar->iconSize(), QIcon::Disabled).toImage();
    int darkest = 255;
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb pixel = grey.pixel(x, y);
            if (qAlpha(pixel) == 255) {
                darkest = qMin(darkest, qGray(pixel));
            }
        }
    }
    m_tabBar->setTabTextColor(index, QColor(darkest, darkest, darkest));
}

QString TabControl::TabCaption(int index) const
{
    return m_tabBar->tabText(index);
}

void TabControl::ShowPage(int index)
{
    for (int i = 0; i < Count(); ++i) {
        m_pages[static_cast<size_t>(i)]->setVisible(i == index);
    }
    m_tabBar->raise();
    emit CurrentChanged(index);
}

int TabControl::StripHeight() const
{
    return m_tabBar->sizeHint().height();
}

void TabControl::resizeEvent(QResizeEvent*)
{
    m_tabBar->setGeometry(0, 0, width(), StripHeight());
    for (QWidget* page : m_pages) {
        page->setGeometry(rect());
    }
}

void TabControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = m_tabBar->sizeHint();
    frame.rect = rect().adjusted(0, StripHeight() - 1, 0, 0);
    frame.tabBarRect = m_tabBar->geometry();
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}
