#pragma once
// A drop-down list the user can only pick from.
//
// Typing never changes the selection (printable keys are swallowed in the box
// and in its popup); arrow keys and the mouse still pick. The wheel turns the
// selection only while the box has the focus, so scrolling a page never
// changes a setting by accident. The Click of a box is Qt's
// currentIndexChanged(int): it is raised synchronously by a pick or by code,
// and only when the selection really changes.
#include <QComboBox>
#include <QStringList>

class Pick_List : public QComboBox {
  Q_OBJECT
 public:
  explicit Pick_List(QWidget* parent = nullptr);

  // Replaces the items without raising anything; the box ends with no selection.
  void Fill(const QStringList& items);
  // Appends one item without raising anything and without selecting it.
  void Add_Item(const QString& item);

  // Selects item i (raising currentIndexChanged when the selection changes).
  // -1 clears the selection. An i with no item leaves the box as it is,
  // raises nothing and returns false.
  bool Set_List_Index(int i);
  int List_Index() const { return currentIndex(); }

  void showPopup() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Watch_View();
};

// True for a key press that would type text (any key with a character,
// whatever the modifiers, except Enter, Esc and Tab).
bool Is_Typing_Key(const QKeyEvent& event);
