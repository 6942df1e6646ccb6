// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window's tests share: a temporary program folder, a hand that
// answers the modal dialogs as a person would, and a stand-in for the
// browser and the editor.

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "ui/window/Unit1.hpp"
#include "core/codage.hpp"
#include "ui/dialogs/dialogues.hpp"
#include "ui/window/menu_principal.hpp"

// The whole file, or nothing when it cannot be read.
inline QByteArray lire_fichier(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Windows-1252 bytes of a text written here in UTF-8.
inline QByteArray cp(const char* utf8) { return QByteArray::fromStdString(utf8_vers_cp1252(utf8)); }

// Where the keyboard sends a key: the focused control, or the window.
inline QWidget* destinataire(QWidget* fenetre)
{
    QWidget* w = QApplication::focusWidget();
    return w ? w : fenetre;
}

// Each character typed as a key of its own, capitals with Shift.
inline void taper(QWidget* fenetre, const QString& texte)
{
    for (const QChar c : texte) {
        const auto cle = static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, destinataire(fenetre), cle, QString(c),
                            c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

// Calls a check each time a widget is shown.
class AuAffichage : public QObject {
public:
    AuAffichage(QWidget* w, std::function<void()> f) : f_(std::move(f)) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show) f_();
        return false;
    }

private:
    std::function<void()> f_;
};

// A folder where the program file "trilvane" is supposed to be.
class Dossier {
public:
    QString programme() const { return chemin(QStringLiteral("trilvane")); }
    QString racine() const { return tmp_.path(); }
    QString chemin(const QString& relatif) const { return tmp_.path() + QLatin1Char('/') + relatif; }

    void ecrire(const QString& relatif, const QByteArray& octets) const
    {
        const QString c = chemin(relatif);
        QDir().mkpath(QFileInfo(c).absolutePath());
        QFile f(c);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
    }
    QByteArray lire(const QString& relatif) const { return lire_fichier(chemin(relatif)); }
    bool existe(const QString& relatif) const { return QFileInfo::exists(chemin(relatif)); }

    // The list of a first run, beside the program.
    void liste_par_defaut(const QByteArray& lignes) const
    {
        ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), lignes);
    }
    // A list "liste.txt" in the folder, named by the settings.
    void liste_et_parametres(const QByteArray& lignes, int longueur = 0, int essais = 3) const
    {
        ecrire(QStringLiteral("liste.txt"), lignes);
        parametres({racine(), QStringLiteral("liste.txt"), QString::number(longueur), QString::number(essais),
                    QStringLiteral("11597567")});
    }
    void parametres(const QStringList& lignes) const
    {
        QByteArray octets;
        for (const QString& l : lignes) octets += l.toUtf8() + "\r\n";
        ecrire(QStringLiteral("trilvane.ini"), octets);
    }
    QStringList lignes_parametres() const
    {
        QString texte = QString::fromUtf8(lire(QStringLiteral("trilvane.ini")));
        QStringList l = texte.split(QStringLiteral("\r\n"));
        if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        return l;
    }

private:
    QTemporaryDir tmp_;
};

// Answers the modal dialogs in the order they open, one action each, and
// keeps what each dialog said. A dialog that nobody expected is noted and
// dismissed.
class Repondeur : public QObject {
public:
    using action = std::function<void(QWidget*)>;

    Repondeur()
    {
        connect(&minuterie_, &QTimer::timeout, this, [this] { examiner(); });
        minuterie_.start(5);
    }
    Repondeur& puis(action a)
    {
        actions_.push_back(std::move(a));
        return *this;
    }
    std::size_t restantes() const { return actions_.size(); }
    QStringList vus;

    static QString texte(QWidget* dialogue)
    {
        if (auto* m = qobject_cast<DialogueMessage*>(dialogue)) return m->message();
        return dialogue->windowTitle();
    }

private:
    void examiner()
    {
        if (occupe_) return;
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !m->isVisible()) return;
        occupe_ = true;
        vus << texte(m);
        if (actions_.empty()) {
            vus.last().prepend(QStringLiteral("IMPRÉVU : "));
            if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
        } else {
            const action a = std::move(actions_.front());
            actions_.pop_front();
            a(m);
        }
        occupe_ = false;
    }

    QTimer minuterie_;
    std::deque<action> actions_;
    bool occupe_ = false;
};

inline QAbstractButton* bouton_nomme(QWidget* dialogue, const QString& libelle)
{
    for (auto* b : dialogue->findChildren<QAbstractButton*>()) {
        if (b->isVisible() && b->text().remove(QLatin1Char('&')) == libelle) return b;
    }
    return nullptr;
}

inline Repondeur::action cliquer(const QString& libelle)
{
    return [libelle](QWidget* d) {
        QAbstractButton* b = bouton_nomme(d, libelle);
        QVERIFY2(b, qPrintable(QStringLiteral("pas de bouton ") + libelle));
        b->click();
    };
}

// The close box of the title bar.
inline Repondeur::action fermer_par_la_barre() { return [](QWidget* d) { d->close(); }; }

inline Repondeur::action choisir_le_fichier(const QString& chemin)
{
    return [chemin](QWidget* d) {
        auto* dialogue = qobject_cast<QFileDialog*>(d);
        QVERIFY(dialogue);
        auto* nom = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(nom);
        nom->setText(chemin);
        dialogue->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
    };
}

inline Repondeur::action annuler_le_fichier()
{
    return [](QWidget* d) { d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click(); };
}

// Browser and editor: the addresses that the program opened.
class Lanceur : public QObject {
    Q_OBJECT
public:
    Lanceur()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "ouvrir");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "ouvrir");
    }
    ~Lanceur() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }
    QList<QUrl> adresses;

public slots:
    void ouvrir(const QUrl& adresse) { adresses << adresse; }
};

// The window on its folder, shown and active.
// Every window test program starts with this: windows closed by a test do
// not end it, and Qt's dialogs keep what they remember away from the user's
// own settings, and a voice the window opens finds no server to talk to
// (nor starts the user's own).
inline void preparer_les_tests_de_fenetre()
{
    QApplication::setQuitOnLastWindowClosed(false);
    QStandardPaths::setTestModeEnabled(true);
    const QString nulle_part = QDir(QDir::tempPath()).filePath(
        QStringLiteral("trilvane-sans-parole-%1/sock").arg(QCoreApplication::applicationPid()));
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(nulle_part));
}

inline std::unique_ptr<TForm1> ouvrir_fenetre(const Dossier& dossier)
{
    auto f = std::make_unique<TForm1>(dossier.programme());
    f->show();
    f->activateWindow();
    if (!QTest::qWaitForWindowActive(f.get())) qWarning("la fenêtre n'est pas devenue active");
    return f;
}

inline Panneau* tuile(TForm1& f, char lettre)
{
    for (Panneau* t : f.tuiles()) {
        if (t->caption().compare(QString(QChar(lettre)), Qt::CaseInsensitive) == 0) return t;
    }
    return nullptr;
}

inline void jouer(TForm1& f, const char* lettres)
{
    for (const char* c = lettres; *c; ++c) {
        Panneau* t = tuile(f, *c);
        QVERIFY(t);
        QTest::mouseClick(t, Qt::LeftButton);
    }
}

inline void cliquer_radio(GroupeRadio* groupe, int index)
{
    QAbstractButton* b = groupe->bouton(index);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

inline QStringList lignes(const Memo* m) { return m->lignes(); }

// The value that leaves a variable_posee unset.
inline const QByteArray non_definie = "<non définie>";

// A variable of the environment for the length of a test, given back after,
// even when a check fails on the way.
class variable_posee {
public:
    variable_posee(const char* nom, const QByteArray& valeur) : nom_(nom)
    {
        if (qEnvironmentVariableIsSet(nom)) avant_ = qgetenv(nom);
        if (valeur == non_definie) {
            qunsetenv(nom);
        } else {
            qputenv(nom, valeur);
        }
    }
    ~variable_posee()
    {
        if (avant_) {
            qputenv(nom_, *avant_);
        } else {
            qunsetenv(nom_);
        }
    }
    variable_posee(const variable_posee&) = delete;
    variable_posee& operator=(const variable_posee&) = delete;

private:
    const char* nom_;
    std::optional<QByteArray> avant_;
};

inline QAccessibleInterface* interface_de(QObject* o)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    if (!i) qWarning("pas d'interface accessible");
    return i;
}

// As a window manager does when a dialog opens.
inline void activer(QWidget* dialogue)
{
    dialogue->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), dialogue);
}

inline QMenu* menu_ouvert() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// The item of the window's menu with this caption, accelerator aside.
inline QAction* article(TForm1& f, const QString& texte)
{
    for (QAction* a : f.Menu_principal->menu()->actions())
        if (a->text().remove(QLatin1Char('&')) == texte) return a;
    return nullptr;
}

// The window with its open menu drawn where it shows.
inline QImage avec_le_menu(TForm1& f, QMenu* menu)
{
    QImage image = f.grab().toImage();
    QPainter p(&image);
    p.drawPixmap(f.mapFromGlobal(menu->pos()), menu->grab());
    return image;
}

inline QStringList textes_des_etiquettes(const QWidget* w)
{
    QStringList t;
    for (const QLabel* l : w->findChildren<QLabel*>()) t << l->text();
    return t;
}

// The pages of a PDF, by its page objects however the writer spaced them.
inline int pages_du_pdf(const QByteArray& pdf)
{
    return int(pdf.count(QByteArray("/Type /Page\n")) + pdf.count(QByteArray("/Type /Page ")) +
               pdf.count(QByteArray("/Type /Page/")) + pdf.count(QByteArray("/Type /Page>")));
}
