#pragma once

// The two windows' fields as the engine, the report and the command-line tool
// see them: every value is the field's text, as the window shows it.

#include <array>
#include <string>

// The production plan's inputs, kept with the job; an empty text is a value
// not given.
struct PlanFieldSet {
    std::string planPieces, planHours, planDays, planBathLoss, planStartLoss, planVesselLoss,
        planReorder, planPrice, planRoom, planAirChanges, planVesselInRoom;

    bool operator==(const PlanFieldSet&) const = default;
};

// The inputs of the main window, and the plan's beside them. Product row N
// (1 to 8) is index N - 1.
struct MainFieldSet : PlanFieldSet {
    std::string dfsNaam, dfsAdres, dfsPostCode, dfsGemeente, dfsLand, dfProject;

    std::array<std::string, 8> dfsProd{};
    std::array<std::string, 8> dfnFactor{};
    std::array<std::string, 8> dfnKrimp{"0", "0", "0", "0", "0", "0", "0", "0"};
    std::array<std::string, 8> dfnDens{"0", "0", "0", "0", "0", "0", "0", "0"};
    std::array<std::string, 8> dfnWarmte{"0", "0", "0", "0", "0", "0", "0", "0"};
    std::string dfnFactor_sum;
    std::string dfnWeight;

    std::string dfnTempIn, dfnTempOut, dfnStartingDimension;
    std::string dfnStartingDimensionShrink, dfnFinalDimensionSchrink, dfnStartTemperature;

    int cmbType = 0; // 0 "Immersion Bath", 1 "Batch Freezer"
    bool rbLIN = true;
    bool rbCO2 = false;
    std::string dfnPressure, dfnVolume;
    bool rbHorizontal = false;
    bool rbVertical = true;

    bool cbShrinkage = false;
    bool cbTempDiff = false;

    // The fit the dimensions come from, as its keys give it: the nominal size
    // and the joining clearance in mm, each part's ISO 286 class or its upper
    // and lower deviations in µm. All empty when the job has no fit; the
    // calculation itself never reads them.
    std::string fitNominal, fitClearance, fitHole, fitShaft;
    std::string fitHoleUpper, fitHoleLower, fitShaftUpper, fitShaftLower;

    bool operator==(const MainFieldSet&) const = default;
};

enum class TextColour { Normal, Red, Green };

// The results window: its result texts, the two coloured texts, the frames
// the engine hides and shows, and the Print Results button.
struct ResultFieldSet {
    std::string dfnStartDimension, dfnShrink;
    std::string dfnStartTemp, dfnTempDiff;
    std::string dfnHeat;
    std::string dfnNitrogen, dfnCO2;
    std::string dfnResidence, dfnResMin, dfnResSec;
    std::string dfsRemark;

    TextColour dfnTempDiffColour = TextColour::Normal;
    TextColour dfsRemarkColour = TextColour::Normal;

    bool frmNitroConsVisible = true;
    bool frmCO2ConsVisible = false;
    bool frmResidenceVisible = true;
    bool pbPrintEnabled = true;

    // As the window's loading leaves it: the consumption frame of the chosen
    // cryogen, everything else visible, texts empty, printing enabled.
    static ResultFieldSet AfterLoad(bool rbCO2)
    {
        ResultFieldSet fields;
        fields.frmCO2ConsVisible = rbCO2;
        fields.frmNitroConsVisible = !rbCO2;
        return fields;
    }
};
