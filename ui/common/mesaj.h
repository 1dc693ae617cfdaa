#pragma once
// The program's message dialog and modal dialogs: the windows behind the prompts of
// server/shared/istem.h. Every modal prompt of a screen goes through MesajGoster or ModalGoster, so a
// test answers them all through one seam (IstemYanitlayiciKapsami); to drive a real modal window in a
// test instead, see tests/support/modalsurucu.h.
#include "server/shared/istem.h"
#include "ui/common/onbildirimler.h"

namespace zi::ui {

// Installs the program's message dialog as the presenter of prompts; start-up and the UI tests call it.
void MesajPencereleriniKur();

// Shows `diyalog` modally (exec) unless a prompt answerer takes it; any thread. Returns the dialog's result.
int ModalGoster(QDialog &diyalog);

// The window message dialogs are centred over: the program's main window, set by it once it exists.
// Until then (or when it is gone) a visible QMainWindow is looked for, else the screen centre is used.
void MesajSahibiAyarla(QWidget *anaPencere);

// Builds (without showing) the dialog MesajGoster would show; exposed so tests can inspect it.
QDialog *MesajDiyaloguOlustur(const QString &metin, TMsgDlgType tip, TMsgDlgButtons dugmeler,
                              TMsgDlgBtn ilkDugme, QWidget *sahip = nullptr);

} // namespace zi::ui
