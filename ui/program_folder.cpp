/*
 * Resolves the kernel's link to the running executable and keeps its directory: /opt/game/bolvane
 * gives /opt/game/.
 */
#include "ui/program_folder.h"

#include <QFileInfo>

QString ProgramFolder() {
  return QFileInfo(QFileInfo("/proc/self/exe").canonicalFilePath()).path() + "/";
}
