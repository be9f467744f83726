#include "startup/artwork.h"

#include "startup/maker.h"

#include <QFont>
#include <QFontMetricsF>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {

QPixmap WhiteCanvas(const QSize& size)
{
    QPixmap pixmap(size.expandedTo(QSize(1, 1)));
    pixmap.fill(Qt::white);
    return pixmap;
}

void Smooth(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

const QColor DeepBlue(0, 61, 122);
const QColor IceBlue(160, 214, 240);
const QColor Frost(232, 245, 252);

QFont ArtFont(qreal pixelSize, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    return font;
}

// Largest pixel size at which the text fits the given width, at most maxSize.
QFont FittingFont(const QString& text, qreal width, qreal maxSize, bool bold)
{
    QFont font = ArtFont(maxSize, bold);
    const qreal natural = QFontMetricsF(font).horizontalAdvance(text);
    if (natural > width && natural > 0) {
        font.setPixelSize(qMax(1, int(maxSize * width / natural)));
    }
    return font;
}

void DrawCrystal(QPainter& painter, const QRectF& box)
{
    const qreal side = qMin(box.width(), box.height());
    const QRectF disc(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    const QPointF centre = disc.center();
    const qreal radius = side / 2;

    QRadialGradient glow(centre - QPointF(radius / 3, radius / 3), radius * 1.3);
    glow.setColorAt(0, IceBlue);
    glow.setColorAt(1, DeepBlue);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));

    QPen arm(Qt::white, qMax(1.0, side / 22), Qt::SolidLine, Qt::RoundCap);
    painter.setPen(arm);
    const qreal armLength = radius * 0.72;
    for (int i = 0; i < 6; ++i) {
        const qreal angle = qDegreesToRadians(90.0 + 60.0 * i);
        const QPointF tip = centre + QPointF(qCos(angle), -qSin(angle)) * armLength;
        painter.drawLine(centre, tip);
        if (side < 24) {
            continue;
        }
        // Two small branches on each arm make the cross a frost crystal.
        const QPointF fork = centre + QPointF(qCos(angle), -qSin(angle)) * armLength * 0.6;
        for (int hand : {-1, 1}) {
            const qreal branch = angle + hand * qDegreesToRadians(45.0);
            painter.drawLine(fork, fork + QPointF(qCos(branch), -qSin(branch)) * armLength * 0.3);
        }
    }
}

void DrawName(QPainter& painter, const QRectF& box, Qt::Alignment alignment)
{
    const QString name = QString::fromUtf8(Maker::Name);
    painter.setFont(FittingFont(name, box.width(), box.height() * 0.8, true));
    painter.setPen(DeepBlue);
    painter.drawText(box, alignment | Qt::TextDontClip, name);
}

} // namespace

namespace {

// The logo on a white ground filling `size` from the painter's origin.
void PaintTervalonLogo(QPainter& painter, const QSize& size)
{
    const qreal width = size.width();
    const qreal height = size.height();
    painter.fillRect(QRectF(0, 0, width, height), Qt::white);
    if (width >= height * 1.6) {
        // The bottom fifth stays white: the About box lays its name label
        // over it.
        const qreal margin = height * 0.03;
        const qreal crystal = height * 0.74;
        DrawCrystal(painter, QRectF(margin * 2, margin, crystal, crystal));
        const qreal left = margin * 5 + crystal;
        DrawName(painter, QRectF(left, margin, width - left - margin, crystal * 0.72),
                 Qt::AlignLeft | Qt::AlignVCenter);
        const QString tag = QStringLiteral("CRYOGENICS");
        QFont small = FittingFont(tag, (width - left) * 0.5, crystal * 0.2, false);
        small.setLetterSpacing(QFont::PercentageSpacing, 130);
        painter.setFont(small);
        painter.setPen(QColor(60, 130, 190));
        painter.drawText(QRectF(left + 2, margin + crystal * 0.74, width - left, crystal * 0.26),
                         Qt::AlignLeft | Qt::AlignVCenter, tag);
    } else {
        const qreal margin = qMax(1.0, height * 0.04);
        const qreal crystal = qMin(width - 2 * margin, height * 0.66);
        DrawCrystal(painter, QRectF((width - crystal) / 2, margin, crystal, crystal));
        const qreal top = margin * 2 + crystal;
        DrawName(painter, QRectF(margin, top, width - 2 * margin, height - top - margin),
                 Qt::AlignHCenter | Qt::AlignVCenter);
    }
}

} // namespace

QPixmap TervalonLogo(const QSize& size)
{
    QPixmap pixmap = WhiteCanvas(size);
    QPainter painter(&pixmap);
    Smooth(painter);
    PaintTervalonLogo(painter, pixmap.size());
    return pixmap;
}

QPixmap TervalonIcon(int size)
{
    QPixmap pixmap(qMax(1, size), qMax(1, size));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    Smooth(painter);
    // A pixel's margin keeps the disc's smoothed rim inside the square.
    const qreal margin = size >= 32 ? size / 32.0 : 0.5;
    DrawCrystal(painter, QRectF(margin, margin, size - 2 * margin, size - 2 * margin));
    return pixmap;
}

namespace {

class DrawnIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    // A window icon is never shown disabled or selected: every mode draws
    // the same crystal.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return TervalonIcon(qMin(size.width(), size.height()));
    }

    QIconEngine* clone() const override { return new DrawnIconEngine; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }
};

} // namespace

QIcon TervalonWindowIcon()
{
    return QIcon(new DrawnIconEngine);
}

namespace {

QPixmap NotePadMark(const QColor& signal)
{
    QPixmap pixmap(17, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(90, 90, 90));
    painter.setBrush(QColor(255, 255, 240));
    painter.drawRect(2, 2, 12, 13);
    painter.setPen(QColor(150, 180, 210));
    for (int y = 6; y <= 13; y += 2) {
        painter.drawLine(4, y, 12, y);
    }
    // The binding rings across the top.
    painter.setPen(QColor(60, 60, 60));
    for (int x = 4; x <= 12; x += 3) {
        painter.drawLine(x, 0, x, 3);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(signal);
    painter.drawRect(10, 4, 4, 7);
    painter.drawRect(10, 12, 4, 3);
    painter.setPen(signal.darker(160));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(10, 4, 3, 6);
    painter.drawRect(10, 12, 3, 2);
    return pixmap;
}

} // namespace

QPixmap CompleteMark()
{
    return NotePadMark(QColor(0, 200, 0));
}

QPixmap IncompleteMark()
{
    return NotePadMark(QColor(230, 0, 0));
}

namespace {

void DrawVessel(QPainter& painter, const QRectF& body, bool lying)
{
    QLinearGradient shade(body.topLeft(), lying ? body.bottomLeft() : body.topRight());
    shade.setColorAt(0, Frost);
    shade.setColorAt(0.5, IceBlue);
    shade.setColorAt(1, QColor(110, 150, 180));
    painter.setPen(QPen(DeepBlue, 1.2));
    painter.setBrush(shade);
    const qreal round = lying ? body.height() / 2 : body.width() / 2;
    painter.drawRoundedRect(body, lying ? round : body.width() / 2,
                            lying ? body.height() / 2 : round / 2);

    // Legs: two under a lying vessel, three under a standing one.
    painter.setPen(QPen(QColor(70, 70, 70), 2));
    if (lying) {
        for (qreal x : {body.left() + body.width() * 0.25, body.right() - body.width() * 0.25}) {
            painter.drawLine(QPointF(x, body.bottom() - 2), QPointF(x, body.bottom() + 8));
        }
    } else {
        for (qreal x : {body.left() + 4, body.center().x(), body.right() - 4}) {
            painter.drawLine(QPointF(x, body.bottom() - 2), QPointF(x, body.bottom() + 8));
        }
    }
}

} // namespace

QPixmap VesselDrawing(const QSize& size)
{
    QPixmap pixmap = WhiteCanvas(size);
    QPainter painter(&pixmap);
    Smooth(painter);

    const qreal width = pixmap.width();
    const qreal height = pixmap.height();
    const qreal ground = height * 0.86;
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    painter.drawLine(QPointF(width * 0.04, ground), QPointF(width * 0.96, ground));

    const QRectF lying(width * 0.06, ground - 8 - height * 0.34, width * 0.5, height * 0.34);
    DrawVessel(painter, lying, true);
    const QRectF standing(width * 0.7, ground - 8 - height * 0.7, width * 0.2, height * 0.7);
    DrawVessel(painter, standing, false);

    painter.setFont(ArtFont(height * 0.16, true));
    painter.setPen(DeepBlue);
    painter.drawText(
        QRectF(lying.left(), height * 0.04, lying.width(), lying.top() - height * 0.04),
        Qt::AlignCenter, QStringLiteral("H"));
    painter.drawText(QRectF(width * 0.56, standing.top(), width * 0.14, standing.height() / 2),
                     Qt::AlignCenter, QStringLiteral("V"));
    return pixmap;
}

QImage IntroPicture()
{
    QImage pixmap(640, 480, QImage::Format_RGB32);
    QPainter painter(&pixmap);
    Smooth(painter);

    QLinearGradient sky(0, 0, 0, 480);
    sky.setColorAt(0, Qt::white);
    sky.setColorAt(0.3, Frost);
    sky.setColorAt(1, QColor(196, 226, 244));
    painter.fillRect(pixmap.rect(), sky);

    // Faint crystals in the empty right part, behind the choice group.
    painter.setOpacity(0.18);
    DrawCrystal(painter, QRectF(470, 120, 110, 110));
    DrawCrystal(painter, QRectF(395, 200, 60, 60));
    painter.setOpacity(1);

    painter.save();
    painter.translate(16, 16);
    PaintTervalonLogo(painter, QSize(300, 90));
    painter.restore();

    painter.setPen(DeepBlue);
    // Two faces only, the windows' own size among them: each further size
    // costs the first showing time.
    painter.setFont(ArtFont(13, true));
    painter.drawText(QRectF(336, 28, 240, 22), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf8(Maker::ProductLine));
    painter.setFont(ArtFont(11, false));
    painter.drawText(QRectF(336, 52, 240, 34), Qt::AlignLeft | Qt::TextWordWrap,
                     QStringLiteral("Shrink fitting with liquid nitrogen and liquid CO2"));
    painter.drawText(QRectF(336, 88, 240, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf8(Maker::Version));

    painter.setPen(QPen(IceBlue, 2));
    painter.drawLine(16, 118, 573, 118);

    painter.setPen(DeepBlue);
    painter.setFont(ArtFont(13, true));
    painter.drawText(QRectF(16, 128, 290, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Terms of use"));

    painter.setPen(QColor(30, 30, 30));
    painter.setFont(ArtFont(11, false));
    const QString terms =
        QStringLiteral(
            "This program estimates the shrinkage, energy, cryogen consumption and "
            "residence time of metal parts cooled with liquid nitrogen or liquid CO2. "
            "Its results are indications for planning only.\n\n"
            "Material data, installations and working conditions differ from the "
            "assumptions of the calculation. Check every result against the data of "
            "your material supplier and by trial before it is used.\n\n"
            "%1 accepts no liability for any damage, loss or cost that arises from "
            "the use of this program or of its results, nor from decisions taken on "
            "their basis. Work with cryogenic liquids only under your own safety rules.\n\n"
            "Press Accept to agree to these terms, or Decline to leave the program.")
            .arg(QString::fromUtf8(Maker::CompanyName));
    painter.drawText(QRectF(16, 152, 290, 250), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     terms);

    painter.setPen(QColor(60, 80, 100));
    painter.drawText(
        QRectF(16, 412, 420, 16), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("%1  \u00B7  %2  \u00B7  %3  \u00B7  %4")
            .arg(QString::fromUtf8(Maker::CompanyName), QString::fromUtf8(Maker::Street),
                 QString::fromUtf8(Maker::PostcodeCity), QString::fromUtf8(Maker::Country)));
    return pixmap;
}
