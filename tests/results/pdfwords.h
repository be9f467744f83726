#pragma once

// The words of a PDF page with their boxes, as pdftotext -bbox reads them.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct PdfWord {
    QString text;
    double xMinCm, yMinCm, xMaxCm, yMaxCm;
};

// Empty when pdftotext is missing or fails; `error` then says why.
std::vector<PdfWord> ReadPdfWords(const QString& pdfPath, QString* error = nullptr);

// The first word of the `occurrence`-th run of words that spell `phrase`
// (words separated by blanks) on one line.
std::optional<PdfWord> FindPhrase(const std::vector<PdfWord>& words, const QString& phrase,
                                  int occurrence = 0);

// All the page's text, words joined by single blanks.
QString AllText(const std::vector<PdfWord>& words);
