// Every control that takes the keyboard focus looks different while it has it, also when
// the program put the focus there (as on Save after a save) rather than the Tab key.

#include "WindowFixture.h"

namespace nyanso::uitest {
namespace {

struct FocusCase {
    std::string name;
    QWidget* (*control)(TfrmMain&);
    // A control to move the focus to meanwhile.
    QWidget* (*other)(TfrmMain&);
};

class FocusVisible : public WindowTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusVisible, TheControlLooksDifferentWithTheFocus) {
    TfrmMain& form = OpenShown();
    QWidget* control = GetParam().control(form);
    QWidget* other = GetParam().other(form);

    control->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(control->hasFocus());
    const QImage focused = control->grab().toImage();
    other->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(other->hasFocus());
    const QImage unfocused = control->grab().toImage();

    ASSERT_EQ(focused.size(), unfocused.size());
    EXPECT_NE(focused, unfocused);
}

QWidget* Width(TfrmMain& f) {
    return f.txtWidth;
}
QWidget* Save(TfrmMain& f) {
    return f.btnSave;
}

INSTANTIATE_TEST_SUITE_P(
    Controls, FocusVisible,
    ::testing::Values(
        FocusCase{"Width", Width, Save},
        FocusCase{"Height", [](TfrmMain& f) -> QWidget* { return f.txtHeight; }, Save},
        FocusCase{"StartColor", [](TfrmMain& f) -> QWidget* { return f.txtStartColor; }, Save},
        FocusCase{"EndColor", [](TfrmMain& f) -> QWidget* { return f.txtEndColor; }, Save},
        FocusCase{"Format", [](TfrmMain& f) -> QWidget* { return f.cbFormat; }, Save},
        FocusCase{"Horizontal", [](TfrmMain& f) -> QWidget* { return f.cbHorizontal; }, Save},
        FocusCase{"Save", Save, Width}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace nyanso::uitest
