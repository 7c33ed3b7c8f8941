#pragma once
// Layout data and the one builder that turns it into a window's controls.
//
// Every window keeps its property lists in a readable text file resources/layouts/<Window>.txt,
// compiled into the program as ":/layouts/<Window>.txt". The format:
//
//   # Message window            (a comment; blank lines are ignored)
//   window Width=662 Height=290 Title="" Resizeable=False HasBackgroundColor=True BackgroundColor=&h1C1C1C
//   shape grade TextField Width=32 Height=22 TextAlignment=3 MaximumCharactersAllowed=2 ValidationMask="99"
//   N1(29) grade Left=704 Top=215 TabIndex=2 KeyDown->N1_KeyDown TextChange->N1_TextChange
//   message Label Left=20 Top=16 Width=622 Height=221 Value="" FontName="System" FontSize=14
//   Canvas3 Canvas Left=727 Top=329 Width=25 Height=25 Backdrop=picture:Infomini MouseDown->Canvas3_MouseDown
//
// - `window <properties>`: the window's own property list (at most once, before the controls).
// - `shape <name> <Class or shape> <properties and handlers>`: the values and handlers that all
//   controls of one shape share (the members of an array share their handlers), written once; a
//   shape may build on an earlier shape.
// - A control line, one per control in creation order: `<Name>` for a single control (its Index
//   is -2147483648) or `<Name>(<index>)` for a member of the control array <Name>; then its class
//   or shape; then its own properties and handlers.
// - A property is `Name=value`. Values: Integer `12`, `-3`; Single `10.5`; Boolean `True`,
//   `False`; String `"..."` with the escapes \" \\ \n \r \t (blanks inside the quotes stay, so
//   trailing blanks are kept); Color `&hRRGGBB`; picture `picture:<accessor>` (pictures.h).
//   The class declares each property's type; an Integer is accepted where a Single is expected.
// - A handler is `Event->Handler`: the window's handler of that name is bound to the event.
// - Property order: the shape's properties first, in the shape's order, each replaced in place
//   by the line's value when the line gives one; then the line's further properties in order.
//   Handlers alike: the shape's first, an event that the line binds itself replaced in place.
//
// The builder takes the controls one after the other and, for each: creates it with its name and
// index, registers it with the window (Form::AddControl), gives it its picture properties
// (Backdrop, Icon), applies its other properties in order (the font, which up to five properties
// make up, and the palette colours are set once, after the last of them: Control::PropertyBatch;
// Visible True comes after the others when the list gives Width and Height), and binds its
// handlers in order. No handler is bound before its control's properties are applied, so applying a list
// never runs a handler. When all controls stand, it orders the keyboard focus by TabIndex and
// opens the controls in creation order (their own open handling, then their bound Open handler).
// The window runs its own Open handler after build() returns.
//
// The builder refuses an unknown class, property, event or handler and a value of the wrong
// type with a RuntimeException naming the file and line. A failure stops the construction at
// once: the controls registered until then stay in the window, no later control is created.
//
// A window class uses it like this:
//
//   class ShowMSG : public Form {
//   public:
//       ShowMSG() {
//           handlers().add("PushClose_Action", this, &ShowMSG::PushClose_Action);
//           handlers().add("PushClose_KeyDown", this, &ShowMSG::PushClose_KeyDown);
//           LayoutBuilder::build(*this, "ShowMSG");   // ":/layouts/ShowMSG.txt"
//       }
//       Label& message() const { return control<Label>("message"); }
//       ControlArray<TextField> N1{this, "N1"};     // N1(3).setText("12")
//   private:
//       void PushClose_Action(PushButton&) { close(); }
//       bool PushClose_KeyDown(PushButton&, const QString& key);
//   };

#include "platform/ui/form.h"

#include <functional>
#include <vector>

namespace layout {

using Property = NamedValue;

struct ControlLine {
    int line = 0;
    QString name;
    int index = kSingleControlIndex;
    QString className;                                 // the control class, shapes resolved
    std::vector<Property> properties;                  // shape values merged, in applying order
    std::vector<std::pair<QString, QString>> handlers; // event, handler name
    // Per property, where its class declares it: learned at the first build, checked at each.
    mutable std::vector<PropertySlot> propertySlots;
    // The order in which the builder applies the properties (positions in `properties`), and
    // whether it then shows the control: worked out at the first build.
    mutable std::vector<int> applyOrder;
    mutable bool showLast = false;
    mutable QString identity; // its widget's name, once worked out
    // Once the list has been applied to a control of the class table `setterTable`, what
    // applying it does: the setters in order with their values (the properties that are only
    // kept need nothing, the list itself keeps them). The values stand beside their setters, so
    // that a build reads one short array instead of the whole list.
    mutable const ControlClass* setterTable = nullptr;
    mutable std::vector<std::pair<ControlClass::Setter, PropertyValue>> setters;
    mutable const std::function<Control*(QWidget*)>* factory = nullptr; // of className, once known
};

struct Layout {
    QString source;
    std::vector<Property> window;
    std::vector<ControlLine> controls;
};

// Reads layout text; a fault is a RuntimeException "<source>:<line>: <what>".
Layout parse(const QString& text, const QString& source);
// The layout ":/layouts/<windowName>.txt", read and parsed once.
const Layout& load(const QString& windowName);
// The names of the compiled-in layouts (without ".txt").
QStringList compiledLayouts();

} // namespace layout

class LayoutBuilder {
public:
    using Factory = std::function<Control*(QWidget* parent)>;

    // Builds the window from its compiled-in layout ":/layouts/<layoutName>.txt".
    static void build(Form& form, const QString& layoutName);
    static void build(Form& form, const layout::Layout& data);

    static bool knowsClass(const QString& className);
    // A window may add a control class of its own before it builds.
    static void registerClass(const QString& className, Factory factory);
    // A new control of that class as a child of parent (not registered anywhere).
    static Control* create(const QString& className, QWidget* parent);

private:
    // `lasting`: the layout stays for the program's life (a compiled-in one), so the controls
    // read their design values from it.
    static void build(Form& form, const layout::Layout& data, bool lasting);
    // Refuses an unknown class.
    static const Factory& factoryOf(const QString& className);
};
