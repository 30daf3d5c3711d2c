#pragma once

// The program's one window: size and colour inputs, the format, the direction, the Save
// button, the progress bar and the painted decoration.
//
// Where its parts live:
//   MainDesign.cpp       the controls as designed: places, faces, texts, bindings
//   Main.cpp             FormCreate, FormDestroy, Quit, About, the keys, closing
//   SettingKeys.cpp      the keys kept in the settings file, in one table
//   OptionsMenu.cpp      the Options menu: dither and the three blends for the next save
//   SaveCommand.cpp      btnSaveClick and the controls it disables meanwhile
//   Progress.cpp         WMProgress and DrawProgress (the picture: ProgressPicture.cpp)
//   ColorPickers.cpp     the swatches' and the colour boxes' handlers
//   Decoration.cpp       FormPaint: the lines round the progress bar and the controls
//   AccessibleNames.cpp  what assistive technology reads for each control

#include <QCheckBox>
#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <cstdint>
#include <memory>

#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/SysColors.h"
#include "platform/Types.h"
#include "ui/Edit.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/OptionsMenu.h"
#include "ui/Shape.h"

namespace nyanso {

// The percentage the progress bar drew last.
extern std::int32_t LastDrawnPercent;

class TfrmMain;
// The main window while it exists.
extern TfrmMain* frmMain;

class TfrmMain : public QMainWindow {
  public:
    // Builds every control with its designed properties, then runs FormCreate.
    TfrmMain();
    // Runs FormDestroy while every control still exists.
    ~TfrmMain() override;

    // The handle the core posts progress to and owns message boxes with.
    HWND Handle() const { return handle_; }
    // The window's background colour: the button face.
    TColor Color = clBtnFace;

    QMenuBar* mnuMain = nullptr;
    QMenu* mnuMainFile = nullptr;
    QAction* mnuMainFileQuit = nullptr;
    QMenu* mnuMainHelp = nullptr;
    QAction* mnuMainHelpAbout = nullptr;
    // Between the File and Help menus; a save reads it when Save is pressed.
    std::unique_ptr<TOptionsMenu> Options;
    TLabel* lblWidth = nullptr;
    TEdit* txtWidth = nullptr;
    TLabel* lblTimes = nullptr;
    TEdit* txtHeight = nullptr;
    TLabel* lblHeight = nullptr;
    TLabel* lblStartColor = nullptr;
    TEdit* txtStartColor = nullptr;
    TLabel* lblTo = nullptr;
    TLabel* lblEndColor = nullptr;
    TEdit* txtEndColor = nullptr;
    TShape* ShapeStartColor = nullptr;
    TShape* ShapeEndColor = nullptr;
    QCheckBox* cbHorizontal = nullptr;
    QPushButton* btnSave = nullptr;
    TSaveDialog sdSaveDialog;
    TColorDialog cdColorDialog;
    QComboBox* cbFormat = nullptr;
    TImage* ImageProgress = nullptr;

    // The client area: everything below the menu bar, where the controls sit.
    QWidget* ClientArea() const { return client_; }

    // Event handlers.
    void FormCreate();
    void FormDestroy();
    void FormPaint();
    void btnSaveClick();
    void mnuMainFileQuitClick();
    void mnuMainHelpAboutClick();
    void ShapeStartColorMouseDown(Qt::MouseButton button);
    void ShapeStartColorMouseEnter();
    void ShapeStartColorMouseLeave();
    void ShapeEndColorMouseDown(Qt::MouseButton button);
    void ShapeEndColorMouseEnter();
    void ShapeEndColorMouseLeave();
    void txtStartColorChange();
    void txtEndColorChange();
    void txtStartColorKeyDown(int& key, TShiftState shift);
    void txtEndColorKeyDown(int& key, TShiftState shift);

    // The handler of WM_PROGRESS: the percentage in wParam, lParam 0.
    void WMProgress(WPARAM wParam, LPARAM lParam);

    // Draws the decoration of the client area on a canvas of its size.
    void PaintDecoration(TWindowCanvas& canvas) const;

    // While one of these lives, as it does for the length of a save, closing the window
    // (Quit, Ctrl+Q, the close button, Alt+F4) only marks that the program is to end: the
    // window stays, and closes once the last of these is gone.
    class TCloseDeferral {
      public:
        explicit TCloseDeferral(TfrmMain& form);
        ~TCloseDeferral();
        TCloseDeferral(const TCloseDeferral&) = delete;
        TCloseDeferral& operator=(const TCloseDeferral&) = delete;

      private:
        TfrmMain& form_;
    };

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateComponents();
    void PutEnglishTexts();
    void PutAccessibleNames();
    void DrawProgress(TImage& image);
    // Enables the seven input controls when disabled and the reverse, always in one order.
    void ToggleInputControls();
    void RunColorDialog(TShape& swatch, TEdit& edit);
    static void ApplyColorText(const TEdit& edit, TShape& swatch);

    HWND handle_ = 0;
    QWidget* client_ = nullptr;
    bool centred_ = false;
    int closeDeferrals_ = 0;
    bool closeRequested_ = false;
};

// The bounds of a control within its parent.
TControlBounds BoundsOf(const QWidget& control);

}  // namespace nyanso
