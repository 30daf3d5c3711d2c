// What assistive technology finds besides names: the swatches are buttons described by
// their colour that open the colour dialog when pressed, the progress picture is a
// progress bar whose value follows what it draws, the edit boxes are labelled by their
// labels.

#include <QAccessible>

#include "WindowFixture.h"
#include "toolz/FormToolz.h"

namespace nyanso::uitest {
namespace {

// Records a failure when a control has no accessibility interface but still returns null, so
// callers assert before using the result.
QAccessibleInterface* Accessible(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    EXPECT_NE(accessible, nullptr);
    return accessible;
}

// Picks a swatch and its edit box from a window; name becomes the suffix of the instantiated test.
struct SwatchCase {
    std::string name;
    TShape* (*swatch)(TfrmMain&);
    TEdit* (*edit)(TfrmMain&);
};

class AccessibleSwatch : public WindowTest, public ::testing::WithParamInterface<SwatchCase> {};

TEST_P(AccessibleSwatch, IsAButtonDescribedByItsColour) {
    TfrmMain& form = Open();
    TShape* swatch = GetParam().swatch(form);
    GetParam().edit(form)->SetText(u"#12AB3C");
    QAccessibleInterface* accessible = Accessible(swatch);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Description), QStringLiteral("#12AB3C"));
    // While a colour text is being typed the swatch keeps, and tells, its colour.
    GetParam().edit(form)->SetText(u"#00");
    EXPECT_EQ(accessible->text(QAccessible::Description), QStringLiteral("#12AB3C"));
}

TEST_P(AccessibleSwatch, PressingItOpensTheColourDialogAsAClickDoes) {
    TfrmMain& form = OpenShown();
    TShape* swatch = GetParam().swatch(form);
    dialogs.colorAccepts = true;
    // TColor keeps red in its low byte, so 0x336699 is red 0x99, green 0x66 and blue 0x33, and the
    // edit box is expected to read #996633.
    dialogs.colorChosen = 0x336699;
    QAccessibleActionInterface* actions = Accessible(swatch)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    // QTRY_COMPARE keeps processing events until the dialog run is recorded or a timeout passes,
    // since the press may be handled later.
    QTRY_COMPARE(dialogs.colorRuns().size(), std::size_t{1});
    EXPECT_EQ(dialogs.colorRuns()[0].owner, form.Handle());
    EXPECT_EQ(GetParam().edit(form)->Text(), u"#996633");
    EXPECT_EQ(swatch->BrushColor(), 0x336699);
}

INSTANTIATE_TEST_SUITE_P(
    Pickers, AccessibleSwatch,
    ::testing::Values(SwatchCase{"Start", [](TfrmMain& f) { return f.ShapeStartColor; },
                                 [](TfrmMain& f) { return f.txtStartColor; }},
                      SwatchCase{"End", [](TfrmMain& f) { return f.ShapeEndColor; },
                                 [](TfrmMain& f) { return f.txtEndColor; }}),
    [](const auto& info) { return info.param.name; });

TEST_F(WindowTest, TheProgressDisplayIsAProgressBarWithTheValueDrawn) {
    TfrmMain& form = Open();
    QAccessibleInterface* accessible = Accessible(form.ImageProgress);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::ProgressBar);
    QAccessibleValueInterface* value = accessible->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 100);
    EXPECT_EQ(value->currentValue().toInt(), 0);

    // Ending on 0 after 100 checks that the value can fall as well as rise.
    for (const int percent : {37, 100, 0}) {
        ASSERT_TRUE(PostMessageW(form.Handle(), WM_PROGRESS, static_cast<WPARAM>(percent), 0));
        // The form handles WM_PROGRESS only when posted messages are pumped, so the value is read
        // after that.
        PumpMessages();
        EXPECT_EQ(value->currentValue().toInt(), percent);
    }
    // A percentage outside 0 to 100 draws no bar: nothing is shown as done.
    ASSERT_TRUE(PostMessageW(form.Handle(), WM_PROGRESS, 101, 0));
    PumpMessages();
    EXPECT_EQ(value->currentValue().toInt(), 0);
}

TEST_F(WindowTest, EachEditBoxIsLabelledByTheLabelOverIt) {
    TfrmMain& form = Open();
    const std::vector<std::pair<TLabel*, TEdit*>> pairs{{form.lblWidth, form.txtWidth},
                                                        {form.lblHeight, form.txtHeight},
                                                        {form.lblStartColor, form.txtStartColor},
                                                        {form.lblEndColor, form.txtEndColor}};
    for (const auto& [label, edit] : pairs) {
        // The buddy link alone is not enough; the edit's accessible relations must also name the
        // label.
        EXPECT_EQ(label->buddy(), edit);
        bool related = false;
        // Any relation type counts here; the loop only checks whether some related object is the
        // label.
        for (const auto& [other, relation] : Accessible(edit)->relations()) {
            related = related || other->object() == label;
        }
        EXPECT_TRUE(related) << label->text().toStdString();
    }
}

}  // namespace
}  // namespace nyanso::uitest
