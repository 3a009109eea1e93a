// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "solver.h"

#include "format.h"
#include "words.h"

namespace dorvane {

std::string resultLine(int top, int middle, int bottom)
{
    return Format("   %d - %d = %d", top, middle, bottom);
}

static std::string swapLine(int i, int j, int k, int l)
{
    // TRANSLATORS: a line of Solve's report: the slots of the two exchanges (keys numbered 1 to 9
    // in reading order); "w" is short for "with". Keep it short: the text box is narrow.
    return Format(translate("Swap keys %d w %d and %d w %d").c_str(), i, j, k, l);
}

int solveTwoSwaps(Keypad keypad, ReportLines& report, std::vector<Solution>* found)
{
    int count = 0;
    for (int i = 1; i <= 8; ++i) {
        for (int j = i + 1; j <= 9; ++j) {
            keypad.swapKeys(i, j);
            for (int k = 1; k <= 8; ++k) {
                for (int l = k + 1; l <= 9; ++l) {
                    ++count;
                    keypad.swapKeys(k, l);
                    int top, middle, bottom;
                    if (keypad.checkEquation(top, middle, bottom)) {
                        const std::string result = resultLine(top, middle, bottom);
                        if (report.IndexOf(result) == -1) {
                            report.Add("");
                            report.Add(swapLine(i, j, k, l));
                            report.Add(result);
                            if (found)
                                found->push_back({i, j, k, l, top, middle, bottom});
                        }
                    }
                    keypad.swapKeys(k, l);
                }
            }
            keypad.swapKeys(i, j);
        }
    }
    return count;
}

} // namespace dorvane
