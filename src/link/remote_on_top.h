#pragma once
// Keeps a dialog above every other window, where it stays when others are
// activated, without moving or resizing it.

class QWidget;

void PutOnTop(QWidget* frm);
