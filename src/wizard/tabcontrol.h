#pragma once

// A tab control whose pages span the whole control, tab strip included, so
// that the controls of a page are placed relative to the control's own top
// left corner. A tab can be made unavailable: the user can no longer click
// it, while the program can still make it current.

#include <QWidget>

#include <vector>

class QTabBar;

class TabControl : public QWidget {
    Q_OBJECT

public:
    explicit TabControl(QWidget* parent = nullptr);

    QWidget* AddPage(const QString& caption);
    QWidget* Page(int index) const;
    int Count() const;

    int CurrentIndex() const;
    void SetCurrentIndex(int index);

    bool IsTabAvailable(int index) const;
    void SetTabAvailable(int index, bool available);

    void SetTabPicture(int index, const QPixmap& picture);
    QString TabCaption(int index) const;
    QTabBar* TabBar() const { return m_tabBar; }

signals:
    void CurrentChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowPage(int index);
    void GreyCaptionLikePicture(int index);
    int StripHeight() const;

    QTabBar* m_tabBar = nullptr;
    std::vector<QWidget*> m_pages;
};
