#include <QIcon>
#include <exception>
#include <memory>

#include "ui/application.h"
#include "ui/main_form.h"

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  app.setWindowIcon(QIcon(":/icons/bolvane-256.png"));
  std::unique_ptr<TMainForm> mainForm;
  try {
    mainForm = std::make_unique<TMainForm>(QCoreApplication::applicationDirPath() + "/");
  } catch (const std::exception& error) {
    TApplication::ShowError(QString::fromStdString(error.what()));
    return 1;
  }
  mainForm->show();
  return app.exec();
}
