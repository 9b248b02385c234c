#pragma once
// The spreadsheet constants that the workbook code passes, under their published names and
// values, so that a call reads as the operation it stands for (xlCenter is -4108 everywhere).

namespace velk::xl {

// Alignment.
constexpr int xlGeneral = 1;
constexpr int xlLeft = -4131;
constexpr int xlCenter = -4108;
constexpr int xlRight = -4152;
constexpr int xlFill = 5;
constexpr int xlJustify = -4130;
constexpr int xlCenterAcrossSelection = 7;
constexpr int xlDistributed = -4117;
constexpr int xlTop = -4160;
constexpr int xlBottom = -4107;
constexpr int xlContext = -5002;

// Borders: index, line style, weight.
constexpr int xlDiagonalDown = 5;
constexpr int xlDiagonalUp = 6;
constexpr int xlEdgeLeft = 7;
constexpr int xlEdgeTop = 8;
constexpr int xlEdgeBottom = 9;
constexpr int xlEdgeRight = 10;
constexpr int xlInsideVertical = 11;
constexpr int xlInsideHorizontal = 12;
constexpr int xlContinuous = 1;
constexpr int xlDash = -4115;
constexpr int xlDot = -4118;
constexpr int xlDashDot = 4;
constexpr int xlDashDotDot = 5;
constexpr int xlDouble = -4119;
constexpr int xlSlantDashDot = 13;
constexpr int xlLineStyleNone = -4142;
constexpr int xlHairline = 1;
constexpr int xlThin = 2;
constexpr int xlMedium = -4138;
constexpr int xlThick = 4;

// Colours, fills, fonts.
constexpr int xlNone = -4142;
constexpr int xlAutomatic = -4105;
constexpr int xlColorIndexAutomatic = -4105;
constexpr int xlColorIndexNone = -4142;
constexpr int xlSolid = 1;
constexpr int xlUnderlineStyleNone = -4142;
constexpr int xlUnderlineStyleSingle = 2;
constexpr int xlUnderlineStyleDouble = -4119;
constexpr int xlUnderlineStyleSingleAccounting = 4;
constexpr int xlUnderlineStyleDoubleAccounting = 5;
constexpr int xlThemeFontNone = 0;

// Theme colours of ranges (note the spreadsheet's own numbering: Dark1 is the background).
constexpr int xlThemeColorDark1 = 1;
constexpr int xlThemeColorLight1 = 2;
constexpr int xlThemeColorDark2 = 3;
constexpr int xlThemeColorLight2 = 4;
constexpr int xlThemeColorAccent1 = 5;
constexpr int xlThemeColorAccent2 = 6;
constexpr int xlThemeColorAccent3 = 7;
constexpr int xlThemeColorAccent4 = 8;
constexpr int xlThemeColorAccent5 = 9;
constexpr int xlThemeColorAccent6 = 10;
constexpr int xlThemeColorHyperlink = 11;
constexpr int xlThemeColorFollowedHyperlink = 12;

// Movement, insertion, paste.
constexpr int xlUp = -4162;
constexpr int xlDown = -4121;
constexpr int xlToLeft = -4159;
constexpr int xlToRight = -4161;
constexpr int xlShiftDown = -4121;
constexpr int xlShiftToRight = -4161;
constexpr int xlFormatFromLeftOrAbove = 0;
constexpr int xlFormatFromRightOrBelow = 1;

// Page setup and export.
constexpr int xlPortrait = 1;
constexpr int xlLandscape = 2;
constexpr int xlPaperA4 = 9;
constexpr int xlPaperA3 = 8;
constexpr int xlPaperLetter = 1;
constexpr int xlTypePDF = 0;
constexpr int xlQualityStandard = 0;

// Charts.
constexpr int xlColumnClustered = 51;
constexpr int xlRows = 1;
constexpr int xlColumns = 2;
constexpr int xlLabelPositionOutsideEnd = 2;

// Shapes and charts, as the office object model numbers them.
constexpr int msoTrue = -1;
constexpr int msoFalse = 0;
constexpr int msoShapeCross = 11;
constexpr int msoAutoShape = 1;  // Shape.Type
constexpr int msoChart = 3;
constexpr int msoFreeform = 5;
constexpr int msoPicture = 13;
constexpr int msoEditingAuto = 0;
constexpr int msoEditingCorner = 1;
constexpr int msoSegmentLine = 0;
constexpr int msoSegmentCurve = 1;
// Theme colours of shapes (their own numbering: Dark1 is black here).
constexpr int msoThemeColorDark1 = 1;
constexpr int msoThemeColorLight1 = 2;
constexpr int msoThemeColorDark2 = 3;
constexpr int msoThemeColorLight2 = 4;
constexpr int msoThemeColorAccent1 = 5;
constexpr int msoThemeColorText1 = 13;
constexpr int msoThemeColorBackground1 = 14;
constexpr int msoThemeColorText2 = 15;
constexpr int msoThemeColorBackground2 = 16;
// Chart elements of Chart.SetElement.
constexpr int msoElementChartTitleNone = 0;
constexpr int msoElementChartTitleAboveChart = 2;
constexpr int msoElementLegendNone = 100;
constexpr int msoElementLegendBottom = 104;
constexpr int msoElementDataLabelNone = 200;
constexpr int msoElementDataLabelOutSideEnd = 205;

}  // namespace velk::xl
