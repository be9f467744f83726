#include "pdfwords.h"

#include <QProcess>
#include <QRegularExpression>

#include <cmath>

namespace {

constexpr double kCmPerPoint = 2.54 / 72.0;

QString DecodeEntities(QString text)
{
    text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'");
    return text.replace("&amp;", "&");
}

} // namespace

std::vector<PdfWord> ReadPdfWords(const QString& pdfPath, QString* error)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", "-enc", "UTF-8", pdfPath, "-"});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) {
        if (error)
            *error = "pdftotext failed: " + pdftotext.errorString() + " " +
                     QString::fromUtf8(pdftotext.readAllStandardError());
        return {};
    }
    static const QRegularExpression wordPattern(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>)re");
    std::vector<PdfWord> words;
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const QRegularExpressionMatch& match : wordPattern.globalMatch(html)) {
        words.push_back(
            {DecodeEntities(match.captured(5)), match.captured(1).toDouble() * kCmPerPoint,
             match.captured(2).toDouble() * kCmPerPoint, match.captured(3).toDouble() * kCmPerPoint,
             match.captured(4).toDouble() * kCmPerPoint});
    }
    return words;
}

std::optional<PdfWord> FindPhrase(const std::vector<PdfWord>& words, const QString& phrase,
                                  int occurrence)
{
    const QStringList parts = phrase.split(' ', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return std::nullopt;
    for (std::size_t first = 0; first + parts.size() <= words.size(); ++first) {
        bool match = true;
        for (qsizetype i = 0; i < parts.size() && match; ++i) {
            const PdfWord& word = words[first + i];
            match = word.text == parts[i] && std::abs(word.yMinCm - words[first].yMinCm) < 0.01;
        }
        if (match && occurrence-- == 0)
            return words[first];
    }
    return std::nullopt;
}

QString AllText(const std::vector<PdfWord>& words)
{
    QStringList texts;
    for (const PdfWord& word : words)
        texts << word.text;
    return texts.join(' ');
}
