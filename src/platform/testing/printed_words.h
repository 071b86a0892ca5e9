// The words of a PDF as a reader sees them, read back with poppler's
// pdftotext -bbox: each page's size and each word's corners and text. Used by
// the tests that look at where a printed form puts its texts.
#pragma once

#include <string>
#include <vector>

namespace kovel::testing {

// One word: its corners in points from the page's top-left corner.
struct PrintedWord {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::string text;
};

struct PrintedPage {
    double width = 0, height = 0;   // points
    std::vector<PrintedWord> words;
};

// The pages of `pdf`; `scratch` is the file pdftotext writes (it fails the
// test when pdftotext does).
std::vector<PrintedPage> printedWords(const std::string& pdf, const std::string& scratch);

} // namespace kovel::testing
