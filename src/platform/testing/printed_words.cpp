// The words of a PDF read back with pdftotext -bbox (see printed_words.h).
#include "platform/testing/printed_words.h"

#include "platform/process.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <charconv>
#include <regex>
#include <sstream>

namespace kovel::testing {

namespace {

double number(const std::string& s)
{
    double d = 0;
    // from_chars reads a decimal point whatever the locale; text that is no number leaves 0.
    std::from_chars(s.data(), s.data() + s.size(), d);
    return d;
}

} // namespace

std::vector<PrintedPage> printedWords(const std::string& pdf, const std::string& scratch)
{
    std::vector<PrintedPage> pages;
    // A failed run marks the test failed but does not stop here; whatever `scratch` holds is still
    // read.
    EXPECT_EQ(kovel::process::run({"pdftotext", "-bbox", pdf, scratch}).value_or(-1), 0) << pdf;
    const std::regex page(R"re(<page width="([-0-9.]+)" height="([-0-9.]+)")re");
    const std::regex word(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    std::istringstream lines(readFile(scratch));
    // Matches line by line, so a tag must lie whole on one line. Each word joins the last page
    // opened, and one before any page is dropped. Its text stays as written, entities such as
    // &amp; included.
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, page))
            pages.push_back({number(m[1]), number(m[2]), {}});
        else if (!pages.empty() && std::regex_search(line, m, word))
            pages.back().words.push_back({number(m[1]), number(m[2]), number(m[3]), number(m[4]), m[5]});
    }
    return pages;
}

} // namespace kovel::testing
