#pragma once

// The checks that decide whether a page of the main window is complete,
// over the field texts, so that the window and the command-line tool judge a
// case alike. Every number is read as the calculation reads it
// (ReadFieldNumber), so a value the checks accept is the value the run uses.

#include "engine/fieldset.h"

#include <optional>
#include <string>
#include <vector>

// One field as its page judges it.
struct FieldVerdict {
    std::string name = {};    // "dfnTempIn", "dfnFactor3", "dfsProd2"
    std::string caption = {}; // "Temperature at Inlet", "% of product row 3"
    std::string text = {};    // the field's text as judged
    bool filled = false;      // holds what the page needs: a number, or a name with its material
    bool red = false;         // breaks its rule; shown red
    std::string rule = {};    // what a red or unfilled field must be, e.g. "between -100 and
                              // 250 °C", "a number above 0 g"
};

struct PageVerdict {
    bool complete = false;
    std::vector<FieldVerdict> fields = {}; // in page order
};

// The total of the shares as the window shows it: the counted rows' shares
// added one by one as the box holds them (15 significant digits), a share
// that is no number adding 0; it adds up from 99.97 to 100.03.
struct ShareTotal {
    std::string text;
    bool addsUp = false;
};
ShareTotal CalculateShareTotal(const MainFieldSet& main);

// Whether a counted row carries a material picked through Add Product: a
// shrinkage coefficient and a heat content the calculation can use, not the
// "0" a row holds before any pick, nor the missing-value marker.
bool HoldsMaterial(const MainFieldSet& main, int index);

PageVerdict CheckProductPage(const MainFieldSet& main);
PageVerdict CheckTemperaturePage(const MainFieldSet& main);
PageVerdict CheckShrinkagePage(const MainFieldSet& main);
PageVerdict CheckInstallationPage(const MainFieldSet& main);

// The first field of the pages the chosen calculation uses, in page order,
// that keeps Calculate disabled: red, or not filled (empty, a lone "-", no
// number). The window never lets such a case reach Calculate, and the tool
// refuses it (exit 2) rather than run it.
std::optional<FieldVerdict> FirstRuleBroken(const MainFieldSet& main);

// One line naming the field, its text and its rule.
std::string RuleBrokenMessage(const FieldVerdict& field);
