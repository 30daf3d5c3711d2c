/*
 * Tells Qt's accessibility layer how to present two custom controls. A factory installed once maps
 * each TShape to a button interface whose description is its colour in hex and whose press action
 * opens the same path as a left click, and maps each TImage that shows progress to a progress-bar
 * interface with a value interface reporting 0 to 100. Any other object gets no interface from
 * this factory.
 */
#include "ui/Accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

#include "toolz/FormToolz.h"
#include "ui/Image.h"
#include "ui/Shape.h"

namespace nyanso {

namespace {

class TShapeAccessible : public QAccessibleWidget {
  public:
    // The Button role lets screen readers offer the swatch as something to press.
    explicit TShapeAccessible(TShape* shape) : QAccessibleWidget(shape, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            return QString::fromStdU16String(ColorToHex(Shape()->BrushColor()));
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override {
        // The colour dialog is modal: it opens once the request has been answered, so the
        // assistive technology is not kept waiting while it is open.
        if (actionName == pressAction()) {
            TShape* shape = Shape();
            // The shape is the timer's context object, so the deferred click is dropped if the
            // shape is destroyed before it runs.
            QTimer::singleShot(0, shape, [shape] {
                // A swatch with no mouse-down handler ignores the press.
                if (shape->OnMouseDown) {
                    shape->OnMouseDown(Qt::LeftButton);
                }
            });
        }
    }

    // No key binding is reported for the press action.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    TShape* Shape() const { return static_cast<TShape*>(widget()); }
};

// Inherits the value interface as well, so one object serves both the widget and the value queries
// Qt asks for through interface_cast.
class TProgressAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit TProgressAccessible(TImage* image)
        : QAccessibleWidget(image, QAccessible::ProgressBar) {}

    // Without this cast Qt would not find the value interface and would read no progress value.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            // The value text carries a percent sign, e.g. "42 %", while currentValue gives the
            // bare number.
            return QString::number(Image()->ProgressValue()) + QStringLiteral(" %");
        }
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return Image()->ProgressValue(); }
    void setCurrentValue(const QVariant&) override {}  // shown, not set
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

  private:
    TImage* Image() const { return static_cast<TImage*>(widget()); }
};

// Returning nullptr lets Qt use its other factories or the default interface for this object.
QAccessibleInterface* InterfaceFor(const QString&, QObject* object) {
    if (auto* shape = dynamic_cast<TShape*>(object)) {
        return new TShapeAccessible(shape);
    }
    // ShowsProgress is read when Qt asks for the interface; an image that does not show progress
    // gets none from here.
    if (auto* image = dynamic_cast<TImage*>(object); image != nullptr && image->ShowsProgress) {
        return new TProgressAccessible(image);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
    // A function-local static is initialised only once, so the factory is installed on the first
    // call alone.
    static const bool installed = [] {
        QAccessible::installFactory(InterfaceFor);
        return true;
    }();
    (void)installed;
}

}  // namespace nyanso
