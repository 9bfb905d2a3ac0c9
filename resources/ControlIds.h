// The ids of the controls of the module's dialog templates, one name for
// each, after the control's label or job. The templates, the editor that
// binds the controls and the tests all use these names. The numbers are the
// dialogs' identity (the host and the platform see them), so they never
// change; the same number may stand for different controls in different
// dialogs, which is why each dialog has a namespace of its own.
#pragma once

// The General page: the button list and the buttons beside it.
namespace GeneralPageControl {
inline constexpr int kButtonList = 5026;
inline constexpr int kAdd = 5027;
inline constexpr int kEdit = 5028;
inline constexpr int kRemove = 5029;
inline constexpr int kCopy = 606;
inline constexpr int kPaste = 1182;
inline constexpr int kMoveUp = 5037;
inline constexpr int kMoveDown = 5038;
} // namespace GeneralPageControl

// The Style page, by group. Each up-down control ("Spin") steps the edit box
// of the same name.
namespace StylePageControl {
// General
inline constexpr int kFont = 5043;
inline constexpr int kSize = 5042;
inline constexpr int kStyle = 276;
inline constexpr int kFullWidth = 5046;
inline constexpr int kIconOffset = 5080;
inline constexpr int kIconOffsetSpin = 5081;
inline constexpr int kAppearance = 148;
inline constexpr int kSpacing = 5082;
inline constexpr int kSpacingSpin = 5083;
// Mobile Menu
inline constexpr int kMobileTitle = 5069;
inline constexpr int kIconPosition = 5045;
inline constexpr int kBreakpoint = 5063;
inline constexpr int kMaxHeight = 5067;
inline constexpr int kMaxHeightSpin = 5068;
// Main Menu
inline constexpr int kBackground = 153;
inline constexpr int kBackgroundHover = 150;
inline constexpr int kBackgroundActive = 160;
inline constexpr int kText = 149;
inline constexpr int kTextHover = 151;
inline constexpr int kTextActive = 162;
inline constexpr int kBorder = 154;
inline constexpr int kBorderHover = 159;
inline constexpr int kBorderActive = 163;
inline constexpr int kPaddingLeft = 5058;
inline constexpr int kPaddingLeftSpin = 5059;
inline constexpr int kPaddingRight = 5062;
inline constexpr int kPaddingRightSpin = 5064;
inline constexpr int kArrowOffset = 5070;
inline constexpr int kArrowOffsetSpin = 5071;
inline constexpr int kPaddingTop = 5060;
inline constexpr int kPaddingTopSpin = 5061;
inline constexpr int kPaddingBottom = 5065;
inline constexpr int kPaddingBottomSpin = 5066;
inline constexpr int kBorderRadius = 5084;
inline constexpr int kBorderRadiusSpin = 5085;
// Drop Down Menu
inline constexpr int kDropDownBackground = 155;
inline constexpr int kDropDownText = 152;
inline constexpr int kDropDownBorder = 156;
inline constexpr int kDropDownBackgroundHover = 158;
inline constexpr int kDropDownTextHover = 157;
inline constexpr int kDropShadow = 161;
inline constexpr int kTextAlignment = 5044;
inline constexpr int kDropDownPaddingLeft = 5072;
inline constexpr int kDropDownPaddingLeftSpin = 5073;
inline constexpr int kDropDownPaddingRight = 5074;
inline constexpr int kDropDownPaddingRightSpin = 5075;
inline constexpr int kDropDownPaddingTop = 5076;
inline constexpr int kDropDownPaddingTopSpin = 5077;
inline constexpr int kDropDownPaddingBottom = 5078;
inline constexpr int kDropDownPaddingBottomSpin = 5079;
inline constexpr int kDropDownBorderRadius = 5086;
inline constexpr int kDropDownBorderRadiusSpin = 5087;
} // namespace StylePageControl

// The button editor.
namespace ButtonDialogControl {
inline constexpr int kButtonText = 5048;
inline constexpr int kIcon = 5065;
inline constexpr int kActive = 5060;
// Never shown: the icon picker takes its selection field's height from it.
inline constexpr int kIconHeightReference = 5066;
inline constexpr int kItems = 5059;
inline constexpr int kAdd = 750;
inline constexpr int kEdit = 5028;
inline constexpr int kRemove = 1347;
inline constexpr int kRemoveAll = 1348;
inline constexpr int kMoveUp = 5037;
inline constexpr int kMoveDown = 5038;
} // namespace ButtonDialogControl

// The menu item dialog. The URL field, the page name, the file path and the
// special-page list share one place; the link kind shows one of them, and
// the label before them names it.
namespace MenuItemDialogControl {
inline constexpr int kText = 142;
inline constexpr int kIcon = 5065;
inline constexpr int kLinkTo = 148;
inline constexpr int kUrlLabel = 5051;
inline constexpr int kUrl = 5040;
inline constexpr int kPageName = 434;
inline constexpr int kFileName = 127;
inline constexpr int kSpecialPage = 692;
inline constexpr int kSelect = 192;
inline constexpr int kBrowse = 128;
inline constexpr int kBookmark = 265;
inline constexpr int kTargetLabel = 427;
inline constexpr int kTarget = 689;
inline constexpr int kValueLabel = 688;
inline constexpr int kValue = 5018;
} // namespace MenuItemDialogControl

// The page selection dialog.
namespace SelectPageDialogControl {
inline constexpr int kPageTree = 1006;
} // namespace SelectPageDialogControl
