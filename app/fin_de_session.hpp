// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A session that ends with the window still open: a logout (SIGTERM,
// SIGHUP, the session manager's request to save), or the X server going
// away. The window then saves what a close saves, without a question,
// since nobody is there to answer one.

#include <QObject>

class QSocketNotifier;
class TForm1;

// One at a time, for the life of the window: the signals are the process's.
class fin_de_session : public QObject {
    Q_OBJECT
public:
    explicit fin_de_session(TForm1& fenetre);
    ~fin_de_session() override;
    fin_de_session(const fin_de_session&) = delete;
    fin_de_session& operator=(const fin_de_session&) = delete;

private:
    void signal_recu();
    void garder_les_reglages();

    TForm1& fenetre_;
    QSocketNotifier* notificateur_ = nullptr;
};
