/*
 * Declares a Qt dialog class whose constructor takes its parent widget.
 */
#pragma once

#include <QDialog>

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent);
};
