#pragma once

#include "game/ui/Dialog.h"

class RowPerformance;

// The performance table of the category selection: one bar for each
// category's accumulated score, all on one scale. show() reads the scores
// afresh; hide() keeps the dialog for the next show().
class DialogPerformance : public Dialog {
public:
    [[nodiscard]] static DialogPerformance* create(const char* boardImage);
    // Out of line: the members' types are complete only in the source.
    ~DialogPerformance() override;
    [[nodiscard]] const char* getClassName() const override { return "DialogPerformance"; }

    // Builds the board, its title and the six rows.
    void initRenderer(const char* boardImage);
    // The close button, at the board's top right corner.
    void createBtnX() override;
    // Shows the dialog with every row filled from the current scores.
    void show();
    // The scale of the bars: 10,000, 50,000, 150,000 or 500,000, whichever is
    // the first not below the largest score; a larger score is its own scale.
    [[nodiscard]] int calculateMax() const;

    RowPerformance* rowGeo = nullptr;
    RowPerformance* rowSci = nullptr;
    RowPerformance* rowHis = nullptr;
    RowPerformance* rowEnt = nullptr;
    RowPerformance* rowSpo = nullptr;
    RowPerformance* rowNat = nullptr;
};
