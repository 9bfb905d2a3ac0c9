// The Style page through its real widgets: what a new bar shows, the font
// entry and the size list, typed integers and what is not one, the spin
// ranges, the pickers that offer "transparent", the accessible names, and a
// picture of the page.
#include "EditorTestSupport.h"
#include "core/NamedValues.h"
#include "editor/CColorPopup.h"
#include "editor/CStylePage.h"
#include "editor/NamedColors.h"
#include "module/CorvidaExtension.h"
#include "platform/gui/CEdit.h"
#include "platform/gui/CPropertySheet.h"
#include "platform/gui/MessageBox.h"
#include "resources/ControlIds.h"
#include "resources/DialogTemplates.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

namespace Style = StylePageControl;

// A page over a new bar's settings (changed by `prepare`), run as the user
// `drive` does, then its exchange back as OK runs it.
struct PageRun {
    // A test changes the bar before Run, which loads the page from it. What the exchange stored is
    // then read from the page's members, not from the bar.
    CCorvidaExtension bar;
    std::unique_ptr<CStylePage> page = std::make_unique<CStylePage>();
    // Stays false when the exchange is refused, and also when the dialog never came up.
    bool exchanged = false;

    void Run(const std::function<void(CStylePage&)>& drive) {
        // Loading comes before DoModal because the controls are filled from the page's members
        // when the dialog opens.
        page->LoadFrom(bar);
        CDialog::ScopedModalHook hook([&](CDialog&) {
            drive(*page);
            // The argument 1 asks for the direction from the controls to the members, and a zero
            // result means a box was refused. The dialog is ended either way, so a refused value
            // cannot leave DoModal running. A drive that returned early at a failed assertion
            // still gets this far.
            exchanged = page->UpdateData(1) != 0;
            page->EndDialog(IDOK);
        });
        page->DoModal();
    }
};

CString TextOf(CStylePage& page, int id) {
    // The control is not tested for null, so the id has to be one the page's template contains.
    return page.GetDlgItem(id)->GetWindowText();
}

QWidget* WidgetOf(CStylePage& page, int id) {
    return page.GetDlgItem(id)->Widget();
}

void TypeInto(CStylePage& page, int id, const char* text) {
    QWidget* edit = WidgetOf(page, id);
    edit->setFocus();
    // Selecting everything first makes the first typed character replace the old text. The
    // characters then arrive one key at a time, so a digits-only box drops those it does not take;
    // PasteInto is the way to get other text into such a box.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

// Replaces the box's text by pasting `text` with Ctrl+V.
void PasteInto(CStylePage& page, int id, const char* text) {
    QApplication::clipboard()->setText(QString::fromUtf8(text));
    QWidget* edit = WidgetOf(page, id);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// The tooltip a pointer resting on the control shows.
std::u16string ToolTipOf(QWidget* control) {
    const QPoint at = control->rect().center();
    // The event is sent straight to the control, which saves waiting for a pointer to rest on it.
    QHelpEvent help(QEvent::ToolTip, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &help);
    // Qt keeps one tooltip for the whole application. The text is copied before hiding, and the
    // tip is hidden so that it does not stay up for the next control.
    const std::u16string text = QToolTip::text().toStdU16String();
    QToolTip::hideText();
    return text;
}

// Picks `colour` in the picker `id` as a user does: a click opens the popup,
// the pointer goes to the colour's cell and clicks it.
void PickColour(CStylePage& page, int id, COLORREF colour) {
    QTest::mouseClick(WidgetOf(page, id), Qt::LeftButton);
    CColorPopup* popup = static_cast<CColorPicker*>(page.GetDlgItem(id))->GetPopup();
    ASSERT_NE(popup, nullptr) << id;
    // The cell is looked up by colour value, so only a colour from the named list can be picked
    // this way.
    const int cell = FindNamedColor(colour);
    ASSERT_GE(cell, 0);
    // The cell's rectangle is in the popup's own coordinates, which is also what the mouse events
    // sent to its window use.
    const RECT rect = popup->GetGeometry().CellRect(cell);
    const QPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    QWidget* window = popup->Widget();
    // The move is sent before the click so that the popup has seen the pointer arrive over the
    // cell. No button is down, as when a user merely points.
    QMouseEvent move(QEvent::MouseMove, centre, window->mapToGlobal(centre), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    QTest::mouseClick(window, Qt::LeftButton, {}, centre);
    // A finished pick closes the popup, and the picker then reports none.
    EXPECT_EQ(static_cast<CColorPicker*>(page.GetDlgItem(id))->GetPopup(), nullptr);
}

TEST(StylePage, ANewBarShowsItsDefaults) {
    PageRun run;
    run.Run([](CStylePage& page) {
        struct Case {
            int id;
            const char16_t* shown;
        };
        const Case cases[] = {
            {Style::kFont, u"Arial"},       {Style::kSize, u"8"},
            {Style::kStyle, u"Normal"},     {Style::kAppearance, u"pills"},
            {Style::kFullWidth, u"true"},   {Style::kIconPosition, u"left"},
            {Style::kMobileTitle, u"Menu"}, {Style::kBreakpoint, u"480"},
            {Style::kMaxHeight, u"340"},
        };
        for (const Case& c : cases)
            EXPECT_EQ(TextOf(page, c.id), c.shown) << c.id;
        SaveTestPicture(page.Widget()->grab().toImage(), "style-page");
    });
    // The defaults themselves must pass the exchange, or OK on an untouched page would be refused.
    EXPECT_TRUE(run.exchanged);
}

TEST(StylePage, TypedIntegersAreStoredBeyondTheSpinRange) {
    PageRun run;
    run.Run([](CStylePage& page) {
        TypeInto(page, Style::kPaddingLeft, "150");
        // "Breakpoint:" has no spin and takes any integer.
        PasteInto(page, Style::kBreakpoint, "-20");
    });
    ASSERT_TRUE(run.exchanged);
    // The spin beside this box stops at 99, but that limits only the arrows: 150 typed by hand is
    // stored as it is.
    EXPECT_EQ(run.page->m_nPaddingLeft, 150);
    // The minus sign is why this value was pasted: typed, it would have been dropped and 20
    // stored.
    EXPECT_EQ(run.page->m_nBreakpoint, -20);
}

// "Breakpoint:" and "Max-height:" take only digits as they are typed; the
// other boxes, and pasted text, take any characters until OK reads them.
TEST(StylePage, TheBreakpointAndMaxHeightTakeOnlyDigitsAsTyped) {
    struct Case {
        int id;
        const char* typed;
        const char16_t* shown;
    };
    // Only the characters that are no digits are dropped, and the rest close up: of -7.5e2px the
    // digits 7, 5 and 2 stay and read 752. The text is not interpreted as a number. The Spacing
    // box is there for contrast, since it keeps the minus.
    const Case cases[] = {
        {Style::kBreakpoint, "-7.5e2px", u"752"},
        {Style::kMaxHeight, "1 200", u"1200"},
        {Style::kMaxHeight, "3\u0663", u"3"}, // an Arabic-Indic three is no digit here
        {Style::kSpacing, "-3", u"-3"},
    };
    for (const Case& c : cases) {
        PageRun run;
        run.Run([&](CStylePage& page) {
            QWidget* edit = WidgetOf(page, c.id);
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            for (const QChar ch : QString::fromUtf8(c.typed)) {
                // The test library types only Latin-1; another character
                // comes as the keyboard sends it, as text of an unnamed key.
                if (ch.unicode() < 0x80)
                    QTest::keyClick(edit, static_cast<char>(ch.unicode()));
                else
                    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch),
                                        Qt::NoModifier);
            }
            EXPECT_EQ(TextOf(page, c.id), c.shown) << c.typed;
            // Editing keys and shortcuts still work in a digits-only box.
            QTest::keyClick(WidgetOf(page, c.id), Qt::Key_Backspace);
            // If the filter swallowed this shortcut, the 64 would be added to what Backspace left:
            // 752 would become 75 and then 7564.
            QTest::keyClick(WidgetOf(page, c.id), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(WidgetOf(page, c.id), "64");
            EXPECT_EQ(TextOf(page, c.id), u"64") << c.typed;
        });
    }
}

TEST(StylePage, EveryNumberBoxTellsItsUnitAndRange) {
    struct Case {
        int id;
        const char16_t* tip;
    };
    // The ranges tell how far the arrows go, not what OK accepts, since 150 is stored for Padding
    // left all the same. The Breakpoint box has no arrows, and its upper end is the largest signed
    // 32-bit integer. Where a spin is listed, it must show the same tip as its box.
    const Case cases[] = {
        {Style::kSize, u"Size in points, 6 to 96"},
        {Style::kIconOffset, u"Icon offset in pixels, 0 to 99"},
        {Style::kIconOffsetSpin, u"Icon offset in pixels, 0 to 99"}, // the box's arrows
        {Style::kSpacing, u"Spacing in pixels, 0 to 99"},
        {Style::kBreakpoint, u"Breakpoint in pixels, 0 to 2147483647"},
        {Style::kMaxHeight, u"Max-height in pixels, 0 to 9999"},
        {Style::kMaxHeightSpin, u"Max-height in pixels, 0 to 9999"},
        {Style::kPaddingLeft, u"Padding left in pixels, 0 to 99"},
        {Style::kPaddingRight, u"Padding right in pixels, 0 to 99"},
        {Style::kArrowOffset, u"Arrow offset in pixels, 0 to 99"},
        {Style::kPaddingTop, u"Padding top in pixels, 0 to 99"},
        {Style::kPaddingBottom, u"Padding bottom in pixels, 0 to 99"},
        {Style::kBorderRadius, u"Border radius in pixels, 0 to 99"},
        {Style::kDropDownPaddingLeft, u"Padding left in pixels, 0 to 99"},
        {Style::kDropDownPaddingRight, u"Padding right in pixels, 0 to 99"},
        {Style::kDropDownPaddingTop, u"Padding top in pixels, 0 to 99"},
        {Style::kDropDownPaddingBottom, u"Padding bottom in pixels, 0 to 99"},
        {Style::kDropDownBorderRadius, u"Border radius in pixels, 0 to 99"},
        {Style::kDropDownBorderRadiusSpin, u"Border radius in pixels, 0 to 99"},
    };
    PageRun run;
    run.Run([&](CStylePage& page) {
        for (const Case& c : cases)
            EXPECT_EQ(ToolTipOf(WidgetOf(page, c.id)), c.tip) << c.id;
    });
}

TEST(StylePage, EachColourPickerTellsItsColourAndFollowsIt) {
    PageRun run;
    // A COLORREF holds blue in the high byte and red in the low one, so CA, 8B, 42 is written the
    // other way round in the web notation.
    run.bar.m_crText = 0x00CA8B42; // #428BCA, no named colour
    run.bar.m_crSubBackground = 0x00FFFFFF;
    run.bar.m_crBackground = kTransparentColor;
    run.Run([](CStylePage& page) {
        struct Case {
            int id;
            const char16_t* tip;
        };
        // The drop shadow was not set above, so its black is the new bar's default. The four tips
        // cover an unnamed colour, two named ones and transparent.
        for (const Case c :
             {Case{Style::kText, u"#428BCA"}, Case{Style::kDropDownBackground, u"White (#FFFFFF)"},
              Case{Style::kBackground, u"transparent"},
              Case{Style::kDropShadow, u"Black (#000000)"}})
            EXPECT_EQ(ToolTipOf(WidgetOf(page, c.id)), c.tip) << c.id;
        PickColour(page, Style::kText, 0x00FF00FF);
        EXPECT_EQ(ToolTipOf(WidgetOf(page, Style::kText)), u"Magenta (#FF00FF)");
        // This colour is one step away from the magenta just picked in red and in blue. The tip
        // has to go by the exact value, not by the nearest name.
        PickColour(page, Style::kText, 0x00FE00FE);
        EXPECT_EQ(ToolTipOf(WidgetOf(page, Style::kText)), u"Fuchsia (#FE00FE)");
    });
}

TEST(StylePage, TheSpinsStopAtTheEndsOfTheirRanges) {
    struct Case {
        int edit;
        const char* start;
        Qt::Key key;
        const char16_t* after;
    };
    // At either end the arrow leaves the value alone and does not wrap round. The step from 99 to
    // 100 in the Max-height box shows that its range is wider than that of the padding boxes.
    const Case cases[] = {
        {Style::kPaddingLeft, "99", Qt::Key_Up, u"99"},
        {Style::kPaddingLeft, "98", Qt::Key_Up, u"99"},
        {Style::kPaddingLeft, "0", Qt::Key_Down, u"0"},
        {Style::kMaxHeight, "9999", Qt::Key_Up, u"9999"},
        {Style::kMaxHeight, "99", Qt::Key_Up, u"100"},
        {Style::kDropDownBorderRadius, "99", Qt::Key_Up, u"99"},
    };
    for (const Case& c : cases) {
        PageRun run;
        run.Run([&](CStylePage& page) {
            // The start value is typed and the arrow key goes to the same box, so the step must
            // count from the text now in it and not from the value the page opened with.
            TypeInto(page, c.edit, c.start);
            QTest::keyClick(WidgetOf(page, c.edit), c.key);
            EXPECT_EQ(TextOf(page, c.edit), c.after) << c.edit << " from " << c.start;
        });
    }
}

TEST(StylePage, TextThatIsNoIntegerIsRefusedNamingItsBox) {
    struct Case {
        int id;
        const char* typed;
        const char16_t* message;
    };
    // The digits-only boxes refuse what is pasted into them at OK.
    const Case cases[] = {
        {Style::kSpacing, "abc", u"Spacing: please enter a whole number."},
        {Style::kBreakpoint, "4.5", u"Breakpoint: please enter a whole number."},
        {Style::kMaxHeight, "12px", u"Max-height: please enter a whole number."},
    };
    for (const Case& c : cases) {
        CString message;
        // The hook answers in place of the user, so no message box waits for a click, and it keeps
        // the text for the check below.
        ScopedMessageBoxHook messages([&](const CString& text, UINT) {
            message = text;
            return IDOK;
        });
        PageRun run;
        // A value other than zero makes it visible that a refused text leaves the setting
        // untouched and does not clear it.
        run.bar.m_nSpacing = 7;
        // The text is pasted because typing would not get it into the digits-only boxes: 4.5 would
        // arrive there as 45 and be accepted.
        run.Run([&](CStylePage& page) { PasteInto(page, c.id, c.typed); });
        EXPECT_FALSE(run.exchanged) << c.typed;
        EXPECT_EQ(message, CString(c.message));
        EXPECT_EQ(run.page->m_nSpacing, 7);
    }
}

// The page in the sheet, after the General page.
TEST(StylePage, InTheSheetOkStoresATypedPaddingAndTextThatIsNoIntegerKeepsThePageOpen) {
    int messages = 0;
    ScopedMessageBoxHook boxes([&](const CString&, UINT) {
        ++messages;
        return IDOK;
    });
    CCorvidaExtension bar;
    // A plain page on the General template is enough here: it only takes index 0, so that the
    // Style page is at index 1. Both pages are declared before the sheet, which is given their
    // addresses, and so outlive it.
    CPropertyPage general(ModuleDialogTemplate(kGeneralPageTemplateId));
    CStylePage style;
    style.LoadFrom(bar);
    CPropertySheet sheet(u"Lumivex");
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
    sheet.AddPage(&general);
    sheet.AddPage(&style);
    // The lambda is called on the spot and limits the hook's life to this one DoModal.
    const INT_PTR result = [&] {
        CDialog::ScopedModalHook hook([&](CDialog& shown) {
            ASSERT_TRUE(sheet.SetActivePage(1));
            TypeInto(style, Style::kPaddingLeft, "150");
            TypeInto(style, Style::kSpacing, "abc");
            auto* ok = qobject_cast<QPushButton*>(shown.GetDlgItem(IDOK)->Widget());
            // The first OK meets a good padding and a bad spacing. It must show one message, keep
            // the Style page in front and put the focus on the box that was refused, so that the
            // user can type the correction straight away.
            QTest::mouseClick(ok, Qt::LeftButton);
            EXPECT_FALSE(shown.IsEnded()) << "the sheet stays open";
            EXPECT_EQ(sheet.GetActiveIndex(), 1);
            EXPECT_EQ(QApplication::focusWidget(), WidgetOf(style, Style::kSpacing));
            EXPECT_EQ(messages, 1);
            // Only the refused box is typed again; the 150 in Padding left has to survive the
            // failed attempt and be stored by the second OK.
            TypeInto(style, Style::kSpacing, "6");
            QTest::mouseClick(ok, Qt::LeftButton);
            EXPECT_TRUE(shown.IsEnded());
        });
        return sheet.DoModal();
    }();
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(style.m_nPaddingLeft, 150);
    EXPECT_EQ(style.m_nSpacing, 6);
    // A fresh bar shows that StoreTo carries the value over, as the bar the page was loaded from
    // is not written by the exchange.
    CCorvidaExtension stored;
    style.StoreTo(stored);
    EXPECT_EQ(stored.m_nPaddingLeft, 150);
}

TEST(StylePage, AStoredSizeOutsideTheListShowsNoneAndStays) {
    PageRun run;
    run.bar.m_nFontSize = 17;
    run.Run([](CStylePage& page) {
        auto* sizes = qobject_cast<QComboBox*>(WidgetOf(page, Style::kSize));
        // Without an entry for 17 nothing is selected. The exchange must then leave the member
        // alone, or opening the page and pressing OK would change the stored size.
        EXPECT_EQ(sizes->currentIndex(), -1);
        EXPECT_EQ(sizes->count(), 26);
    });
    ASSERT_TRUE(run.exchanged);
    EXPECT_EQ(run.page->m_nFontSize, 17);
}

TEST(StylePage, PickingAFontOrASizeSetsItsSetting) {
    PageRun run;
    CString lastFont;
    run.Run([&](CStylePage& page) {
        auto* sizes = qobject_cast<QComboBox*>(WidgetOf(page, Style::kSize));
        sizes->setFocus();
        QTest::keyClick(sizes, Qt::Key_Down); // 8 -> 9
        auto* fonts = qobject_cast<QComboBox*>(WidgetOf(page, Style::kFont));
        fonts->setFocus();
        QTest::keyClick(fonts, Qt::Key_End);
        // The fonts differ from machine to machine, so the expected name is read from the list
        // itself. It has to be read here, while the control still exists.
        lastFont = page.m_cbFont.GetLBText(page.m_cbFont.GetCount() - 1);
    });
    EXPECT_EQ(run.page->m_nFontSize, 9);
    EXPECT_EQ(run.page->m_strFontName, lastFont);
    // With an empty list both names could be empty and the comparison above would prove nothing.
    EXPECT_FALSE(lastFont.IsEmpty());
}

TEST(StylePage, AStoredFontShowsItsPrefixMatchOrArialAndStaysUnlessPicked) {
    struct Case {
        const char16_t* stored;
        const char16_t* shown;
    };
    // The first name matches by its beginning, without regard to case; the second matches nothing
    // and falls back to Arial. The test therefore needs DejaVu Sans Mono among the fonts listed,
    // and no font whose name starts with Garamond.
    for (const Case c :
         {Case{u"dejavu sans m", u"DejaVu Sans Mono"}, Case{u"Garamond", u"Arial"}}) {
        PageRun run;
        run.bar.m_strFontName = c.stored;
        run.Run([&](CStylePage& page) { EXPECT_EQ(TextOf(page, Style::kFont), c.shown); });
        // The box shows another name than the stored one, and OK must not write that name back:
        // only a pick by the user changes the setting.
        EXPECT_EQ(run.page->m_strFontName, c.stored);
    }
}

TEST(StylePage, ChoosingTransparentForTheDropShadowStoresIt) {
    PageRun run;
    run.Run([](CStylePage& page) {
        QTest::mouseClick(WidgetOf(page, Style::kDropShadow), Qt::LeftButton);
        CColorPopup* popup =
            static_cast<CColorPicker*>(page.GetDlgItem(Style::kDropShadow))->GetPopup();
        ASSERT_NE(popup, nullptr);
        QTest::keyClick(popup->Widget(), Qt::Key_Left); // from no item: the default box
        EXPECT_EQ(popup->GetHotIndex(), DEFAULT_BOX);
        SaveTestPicture(popup->Widget()->grab().toImage(), "style-page-color-popup");
        QTest::keyClick(popup->Widget(), Qt::Key_Return);
    });
    ASSERT_TRUE(run.exchanged);
    // The drop shadow picker belongs to this member, which now holds the special transparent value
    // and not a colour from the cells.
    EXPECT_EQ(run.page->m_crSubShadow, kTransparentColor);
}

TEST(StylePage, SixPickersOfferTransparent) {
    PageRun run;
    run.Run([](CStylePage& page) {
        for (const StyleColorPicker& picker : StyleColorPickers()) {
            const auto* control = static_cast<CColorPicker*>(page.GetDlgItem(picker.id));
            // The table is checked both ways: a picker that does not offer transparent must have
            // an empty default text.
            EXPECT_EQ(control->GetDefaultText(), picker.offersTransparent ? u"transparent" : u"")
                << picker.id;
        }
    });
}

TEST(StylePage, EveryLabelledControlIsNamedByItsLabel) {
    PageRun run;
    run.Run([](CStylePage& page) {
        const DialogTemplate& form = ModuleDialogTemplate(kStylePageTemplateId);
        int named = 0;
        // A label names the control that directly follows it in the template, so controls are
        // taken in neighbouring pairs. Writing the bound as i + 1 also keeps an empty template
        // from wrapping the unsigned size below zero.
        for (size_t i = 0; i + 1 < form.controls.size(); ++i) {
            const DialogControl& label = form.controls[i];
            const DialogControl& control = form.controls[i + 1];
            if (label.kind != ControlKind::Label)
                continue;
            QAccessibleInterface* accessible =
                QAccessible::queryAccessibleInterface(WidgetOf(page, control.id));
            ASSERT_NE(accessible, nullptr) << control.id;
            EXPECT_EQ(accessible->text(QAccessible::Name).toStdU16String(),
                      std::u16string(label.text))
                << control.id;
            ++named;
        }
        // The count catches a loop that found no labels or too few. A label added to the template
        // changes this number, and the control it names must come right after it.
        EXPECT_EQ(named, 38) << "every label of the page names its control";
    });
}

struct ContrastShown {
    std::u16string text;
    std::u16string description;
};

// The mark beside the text colour `pair` (0 the main text, 3 the drop-down's).
ContrastShown ContrastOf(CStylePage& page, int pair, int textPicker) {
    // The marks are indexed by pair, not by control id, so the caller has to pass the text picker
    // that belongs to the same pair.
    CStatic& mark = page.m_contrastMarks[static_cast<size_t>(pair)];
    // The text picker carries the same description, for a reader that tabs.
    EXPECT_EQ(page.GetDlgItem(textPicker)->GetAccessibleDescription(),
              mark.GetAccessibleDescription());
    return {std::u16string(mark.GetWindowText().view()),
            std::u16string(mark.GetAccessibleDescription().view())};
}

TEST(StylePage, TheContrastBesideEachPairFollowsTheColoursPicked) {
    PageRun run;
    run.Run([&](CStylePage& page) {
        // White on the default blue is below the minimum; the drop-down's
        // dark grey on white is well above it.
        EXPECT_EQ(ContrastOf(page, 0, Style::kText).text, u"\u26A04.3:1");
        // The warning sign is part of the visible text only. The description says the same in
        // words, with the minimum of 4.5 that was missed.
        EXPECT_EQ(ContrastOf(page, 0, Style::kText).description, u"contrast 4.3 to 1, below 4.5");
        EXPECT_EQ(ContrastOf(page, 3, Style::kDropDownText).text, u"9.5:1");
        EXPECT_EQ(ContrastOf(page, 3, Style::kDropDownText).description, u"contrast 9.5 to 1");
        SaveTestPicture(page.Widget()->grab().toImage(), "style-page-contrast");

        // Navy has a relative luminance of about 0.0156. White on it gives 1.05 / 0.0656 = 16.0,
        // and black, picked next, gives 0.0656 / 0.05 = 1.3.
        PickColour(page, Style::kBackground, 0x00800000); // navy
        EXPECT_EQ(ContrastOf(page, 0, Style::kText).text, u"16.0:1");
        EXPECT_EQ(ContrastOf(page, 0, Style::kText).description, u"contrast 16.0 to 1");
        PickColour(page, Style::kText, 0x00000000); // black on navy
        EXPECT_EQ(ContrastOf(page, 0, Style::kText).text, u"\u26A01.3:1");
        // Transparent shows the page's white.
        QTest::mouseClick(WidgetOf(page, Style::kDropDownBackground), Qt::LeftButton);
        CColorPopup* popup =
            static_cast<CColorPicker*>(page.GetDlgItem(Style::kDropDownBackground))->GetPopup();
        ASSERT_NE(popup, nullptr);
        QTest::keyClick(popup->Widget(), Qt::Key_Left); // the default box: transparent
        QTest::keyClick(popup->Widget(), Qt::Key_Return);
        // The ratio is the same as with the white background before, because the transparent one
        // is counted as white.
        EXPECT_EQ(ContrastOf(page, 3, Style::kDropDownText).text, u"9.5:1");
        PickColour(page, Style::kDropDownText, 0x00FFFFFF); // white on the page's white
        EXPECT_EQ(ContrastOf(page, 3, Style::kDropDownText).text, u"\u26A01.0:1");
        EXPECT_EQ(ContrastOf(page, 3, Style::kDropDownText).description,
                  u"contrast 1.0 to 1, below 4.5");
        // Escape leaves the colour, and the ratio, as they were.
        QTest::mouseClick(WidgetOf(page, Style::kDropDownText), Qt::LeftButton);
        popup = static_cast<CColorPicker*>(page.GetDlgItem(Style::kDropDownText))->GetPopup();
        ASSERT_NE(popup, nullptr);
        // Moving to another cell only marks it. Escape must drop that mark without handing a
        // colour to the picker, so the ratio stays at 1.0.
        QTest::keyClick(popup->Widget(), Qt::Key_Right);
        QTest::keyClick(popup->Widget(), Qt::Key_Escape);
        EXPECT_EQ(ContrastOf(page, 3, Style::kDropDownText).text, u"\u26A01.0:1");
    });
    ASSERT_TRUE(run.exchanged);
    EXPECT_EQ(run.page->m_crBackground, 0x00800000u);
    EXPECT_EQ(run.page->m_crSubBackground, kTransparentColor);
}

// The visible text of a label, in its parent's coordinates.
QRect InkOf(const QLabel& label) {
    const QRect box = label.geometry();
    const int width = label.fontMetrics().horizontalAdvance(label.text());
    // A label's box can be much wider than its text. For a right-aligned text 30 wide in a box
    // from 10 to 109 the ink starts at 109 - 30 = 79; any other alignment is taken as starting at
    // the left edge.
    const int left = label.alignment() & Qt::AlignRight ? box.right() - width : box.left();
    return QRect(left, box.top(), width, box.height());
}

TEST(StylePage, EachContrastMarkFitsBesideItsPickerWithoutCoveringAnything) {
    PageRun run;
    run.Run([](CStylePage& page) {
        // The widest text a mark shows, and the narrowest.
        for (const COLORREF background : {COLORREF{0x00000000}, COLORREF{0x00FFFFFF}}) {
            // All the backgrounds change together while the text colours stay, so each mark is
            // measured once against black and once against white.
            for (const int id :
                 {Style::kBackground, Style::kBackgroundHover, Style::kBackgroundActive,
                  Style::kDropDownBackground, Style::kDropDownBackgroundHover})
                PickColour(page, id, background);
            for (CStatic& mark : page.m_contrastMarks) {
                const auto* label = qobject_cast<const QLabel*>(mark.Widget());
                ASSERT_NE(label, nullptr);
                EXPECT_TRUE(label->isVisible());
                // Not clipped: the whole text fits its box.
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
                EXPECT_TRUE(page.Widget()->rect().contains(label->geometry()));
                // The ink can reach beyond the label's box when the text is wider than it, so it
                // is tested for overlap separately from the box.
                const QRect ink = InkOf(*label);
                for (QWidget* other : page.Widget()->findChildren<QWidget*>()) {
                    // Geometry is relative to the parent, so only visible siblings can be compared
                    // with the mark directly.
                    if (other == label || !other->isVisible() ||
                        other->parentWidget() != label->parentWidget())
                        continue;
                    if (qobject_cast<QGroupBox*>(other))
                        continue; // the marks stand inside their group
                    const auto* caption = qobject_cast<const QLabel*>(other);
                    // A caption counts only where its text is, since its empty box may run under
                    // the mark; other controls count with their whole rectangle.
                    const QRect taken = caption ? InkOf(*caption) : other->geometry();
                    // A caption keeps some room before the mark.
                    EXPECT_FALSE(taken.intersects(label->geometry().adjusted(-3, 0, 0, 0)))
                        << label->text().toStdString() << " covers "
                        << (caption ? caption->text().toStdString() : "a control");
                    EXPECT_FALSE(taken.intersects(ink));
                }
            }
        }
        SaveTestPicture(page.Widget()->grab().toImage(), "style-page-contrast-black");
    });
}

// Tab reads the page as the eye does: each group from the top, each row of
// it from the left, whatever order the template lists the controls in.
TEST(StylePage, TabGoesRowByRowThroughEachGroupFromTheTop) {
    // clang-format off
    const int rows[] = {
        // General
        Style::kFont, Style::kSize, Style::kStyle,
        Style::kAppearance, Style::kSpacing, Style::kFullWidth,
        Style::kIconOffset,
        // Mobile Menu
        Style::kMobileTitle, Style::kIconPosition,
        Style::kBreakpoint, Style::kMaxHeight,
        // Main Menu
        Style::kBackground, Style::kBackgroundHover, Style::kBackgroundActive,
        Style::kText, Style::kTextHover, Style::kTextActive,
        Style::kBorder, Style::kBorderHover, Style::kBorderActive,
        Style::kPaddingLeft, Style::kPaddingRight, Style::kArrowOffset,
        Style::kPaddingTop, Style::kPaddingBottom, Style::kBorderRadius,
        // Drop Down Menu
        Style::kDropDownBackground, Style::kDropDownBackgroundHover, Style::kDropDownBorder,
        Style::kDropDownText, Style::kDropDownTextHover, Style::kDropShadow,
        Style::kDropDownPaddingLeft, Style::kDropDownPaddingRight, Style::kTextAlignment,
        Style::kDropDownPaddingTop, Style::kDropDownPaddingBottom, Style::kDropDownBorderRadius,
    };
    // clang-format on
    PageRun run;
    run.Run([&](CStylePage& page) {
        WidgetOf(page, rows[0])->setFocus(Qt::TabFocusReason);
        std::vector<int> reached;
        // There is one Tab for each entry. The spins are not listed, so Tab has to pass over them,
        // and a single extra stop shifts everything after it.
        for (size_t step = 0; step < std::size(rows); ++step) {
            QWidget* focused = QApplication::focusWidget();
            // Zero stays in the list when the focus lands on a control outside the table, so the
            // failure shows where the order broke.
            int id = 0;
            for (const int candidate : rows)
                if (WidgetOf(page, candidate) == focused)
                    id = candidate;
            reached.push_back(id);
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        EXPECT_EQ(reached, std::vector<int>(std::begin(rows), std::end(rows)));
        // Shift+Tab walks back the same way.
        WidgetOf(page, Style::kTextAlignment)->setFocus(Qt::TabFocusReason);
        // The step back is tried at the end of a row in the last group, where the control before
        // it is the neighbour on its left.
        QTest::keyClick(WidgetOf(page, Style::kTextAlignment), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), WidgetOf(page, Style::kDropDownPaddingRight));
    });
}

TEST(StylePage, IsCreatableFromItsRuntimeClass) {
    const CRuntimeClass& runtime = CStylePage::kRuntimeClass;
    EXPECT_STREQ(runtime.m_lpszClassName, "CStylePage");
    // The class makes a page without its type being named here. The caller owns the new object,
    // and the unique_ptr deletes it through CObject.
    std::unique_ptr<CObject> made(runtime.m_pfnCreateObject());
    ASSERT_NE(dynamic_cast<CStylePage*>(made.get()), nullptr);
    // The addresses are compared, not the names: a page made this way must report the very same
    // class object that created it.
    EXPECT_EQ(made->GetRuntimeClass(), &runtime);
}

} // namespace
