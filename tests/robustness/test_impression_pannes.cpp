// SPDX-License-Identifier: GPL-3.0-or-later
// A list printed to a file, from the print dialog or as "Enregistrer en
// PDF", where the file cannot be written: a full disk, a file-size limit, a
// read-only folder, a folder the player may not write in, a FIFO, a link to
// a device or to a folder. The message says why and names the file; the
// file that was there stays byte for byte, nothing is left beside it, and
// nothing blocks.

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QComboBox>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>

#include <optional>

#include "enfant.hpp"
#include "outils.hpp"
#include "ui/dialogs/impression.hpp"

namespace {

bool montage_possible = false;
QString pourquoi_pas_de_montage;

enum class panne { aucune, disque_plein, taille_limitee, lecture_seule, droit_retire, fifo, lien_peripherique, lien_dossier };
enum class sortie { impression, pdf };

const QByteArray ancien = "%PDF-1.4\n% l'ancienne liste, qui doit rester\n" + QByteArray(3000, 'a') + "\n%%EOF\n";

bool demande_un_montage(panne p)
{
    return p == panne::disque_plein || p == panne::lecture_seule || (p == panne::lien_peripherique && ::geteuid() == 0);
}

// Taken off before its folder goes.
class montage {
public:
    explicit montage(const QString& dossier) : dossier_(QFile::encodeName(dossier)) {}
    ~montage() { ::umount2(dossier_.constData(), MNT_DETACH); }

private:
    QByteArray dossier_;
};

// While it lives, this thread opens and creates files as nobody, for whom
// the folder is closed; a user who is not root is bound by its mode.
class sans_droit_d_ecrire {
public:
    explicit sans_droit_d_ecrire(const QString& dossier) : dossier_(QFile::encodeName(dossier))
    {
        if (::geteuid() != 0) {
            ::chmod(dossier_.constData(), 0555);
            return;
        }
        ::setfsuid(personne);
    }
    ~sans_droit_d_ecrire()
    {
        if (::geteuid() == 0)
            ::setfsuid(0);
        else
            ::chmod(dossier_.constData(), 0755);
    }

private:
    static constexpr uid_t personne = 65534;
    QByteArray dossier_;
};

class limite_de_taille {
public:
    explicit limite_de_taille(std::size_t octets) { limiter_taille_des_fichiers(octets); }
    ~limite_de_taille() { lever_la_limite_de_taille(); }
};

// Answers each dialog as a player who wants the file: printing to it, or
// saving under its name, yes to replacing what is there, OK to a message,
// which it keeps. A print dialog shown again after a refusal is cancelled.
class joueur : public QObject {
public:
    explicit joueur(const QString& chemin) : chemin_(chemin)
    {
        connect(&minuterie_, &QTimer::timeout, this, [this] { examiner(); });
        minuterie_.start(5);
    }
    QStringList messages;   // the program's own
    QStringList questions;  // Qt's dialogs'
    QStringList imprevus;

private:
    // A click runs later, from the event loop: a dialog that it opens in
    // turn is then answered too.
    static void cliquer_plus_tard(QAbstractButton* b) { QTimer::singleShot(0, b, &QAbstractButton::click); }

    void examiner()
    {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !m->isVisible() || m == traite_) return;
        traite_ = m;
        if (auto* d = qobject_cast<QPrintDialog*>(m)) {
            if (impressions_++ == 0)
                imprimer_dans_le_fichier(d);
            else
                QTimer::singleShot(0, d, &QDialog::reject);
        } else if (auto* d = qobject_cast<QFileDialog*>(m)) {
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(chemin_);
            cliquer_plus_tard(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save));
        } else if (auto* q = qobject_cast<QMessageBox*>(m)) {
            questions << q->text();
            if (QAbstractButton* oui = q->button(QMessageBox::Yes))
                cliquer_plus_tard(oui);
            else
                QTimer::singleShot(0, q, &QDialog::accept);
        } else if (auto* d = qobject_cast<DialogueMessage*>(m)) {
            messages << d->message();
            QTimer::singleShot(0, d, &QDialog::accept);
        } else {
            imprevus << m->windowTitle();
            if (auto* d = qobject_cast<QDialog*>(m)) QTimer::singleShot(0, d, &QDialog::reject);
        }
    }

    // The last printer is the file's (Qt puts it there).
    void imprimer_dans_le_fichier(QPrintDialog* d)
    {
        auto* imprimantes = d->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* fichier = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!imprimantes || !fichier) {
            imprevus << QStringLiteral("pas d'impression dans un fichier");
            QTimer::singleShot(0, d, &QDialog::reject);
            return;
        }
        imprimantes->setCurrentIndex(imprimantes->count() - 1);
        fichier->setText(chemin_);
        cliquer_plus_tard(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    }

    QString chemin_;
    QTimer minuterie_;
    QPointer<QWidget> traite_;
    int impressions_ = 0;
};

struct noeud {
    mode_t genre = 0;
    dev_t numero = 0;
    bool operator==(const noeud&) const = default;
};

std::optional<noeud> examiner(const QString& chemin)
{
    struct stat st {};
    if (::stat(QFile::encodeName(chemin).constData(), &st) != 0) return std::nullopt;
    return noeud{static_cast<mode_t>(st.st_mode & S_IFMT), st.st_rdev};
}

QStringList tout_dans(const QString& dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QList<entree_a_imprimer> trois_mots()
{
    return {{QStringLiteral("chat"), QStringLiteral("félin")},
            {QStringLiteral("chien"), QStringLiteral("canidé")},
            {QStringLiteral("zèbre"), QString()}};
}

}  // namespace

class TestImpressionPannes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparer_les_tests_de_fenetre(); }
    void fichier_en_panne_data();
    void fichier_en_panne();
};

void TestImpressionPannes::fichier_en_panne_data()
{
    QTest::addColumn<sortie>("par");
    QTest::addColumn<panne>("quoi");
    QTest::addColumn<QString>("raison");  // empty: written
    const struct {
        const char* nom;
        panne quoi;
        const char* raison;
    } cas[] = {
        {"aucune panne", panne::aucune, ""},
        {"disque plein", panne::disque_plein, "disque plein"},
        {"taille limitée", panne::taille_limitee, "fichier trop volumineux"},
        {"lecture seule", panne::lecture_seule, "système de fichiers en lecture seule"},
        {"droit d'écrire retiré", panne::droit_retire, "accès refusé"},
        {"FIFO", panne::fifo, "ce n'est pas un fichier ordinaire"},
        {"lien vers un périphérique", panne::lien_peripherique, "ce n'est pas un fichier ordinaire"},
        {"lien vers un dossier", panne::lien_dossier, "c'est un dossier"},
    };
    for (const auto& c : cas) {
        QTest::addRow("impression dans un fichier, %s", c.nom) << sortie::impression << c.quoi << QString::fromUtf8(c.raison);
        // The save dialog opens a folder it is given, a link to one too.
        if (c.quoi != panne::lien_dossier)
            QTest::addRow("PDF, %s", c.nom) << sortie::pdf << c.quoi << QString::fromUtf8(c.raison);
    }
}

void TestImpressionPannes::fichier_en_panne()
{
    QFETCH(sortie, par);
    QFETCH(panne, quoi);
    QFETCH(QString, raison);
    if (demande_un_montage(quoi) && !montage_possible)
        QSKIP(qPrintable(QStringLiteral("pas d'espace de montage : ") + pourquoi_pas_de_montage));

    QTemporaryDir racine;
    QVERIFY(racine.isValid());
    QVERIFY(QFile::setPermissions(racine.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                     QFile::ReadOther | QFile::ExeOther));
    const QString dossier = racine.filePath(QStringLiteral("sortie"));
    QVERIFY(QDir().mkpath(dossier));
    const QString chemin = dossier + QStringLiteral("/liste.pdf");
    std::optional<montage> tmpfs, lecture_seule, peripheriques;
    if (quoi == panne::disque_plein) {
        monter_tmpfs(dossier.toStdString(), "1m");
        tmpfs.emplace(dossier);
    }
    const bool un_fichier_avant = quoi != panne::fifo && quoi != panne::lien_peripherique && quoi != panne::lien_dossier;
    if (un_fichier_avant) {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(ancien) == ancien.size());
        f.close();
        // Writable by nobody: the folder is what refuses.
        QVERIFY(QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
    }

    // Held open for reading: a writer's open does not block, and what it
    // writes stays in the pipe to be seen.
    int lecteur = -1;
    QString peripherique = QStringLiteral("/dev/null");
    switch (quoi) {
        case panne::disque_plein: remplir((dossier + QStringLiteral("/remplissage")).toStdString(), 0); break;
        case panne::lecture_seule:
            monter_en_lecture_seule(dossier.toStdString());
            lecture_seule.emplace(dossier);
            break;
        case panne::fifo:
            QVERIFY(::mkfifo(QFile::encodeName(chemin).constData(), 0644) == 0);
            lecteur = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            QVERIFY(lecteur >= 0);
            ::fcntl(lecteur, F_SETPIPE_SZ, 1 << 20);
            break;
        case panne::lien_peripherique:
            // As root, never the machine's own device: a fault would replace it.
            if (::geteuid() == 0) {
                const QString noeuds = racine.filePath(QStringLiteral("dev"));
                QVERIFY(QDir().mkpath(noeuds));
                monter_tmpfs(noeuds.toStdString(), "64k");
                peripheriques.emplace(noeuds);
                peripherique = noeuds + QStringLiteral("/null");
                QVERIFY(::mknod(QFile::encodeName(peripherique).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0);
            }
            QVERIFY(QFile::link(peripherique, chemin));
            break;
        case panne::lien_dossier:
            QVERIFY(QDir().mkpath(racine.filePath(QStringLiteral("ailleurs"))));
            QVERIFY(QFile::link(racine.filePath(QStringLiteral("ailleurs")), chemin));
            break;
        default: break;
    }
    const QStringList avant = tout_dans(dossier);
    const std::optional<noeud> noeud_avant = examiner(chemin);

    joueur j(chemin);
    QWidget parent;
    {
        std::optional<limite_de_taille> limite;
        std::optional<sans_droit_d_ecrire> sans_droit;
        if (quoi == panne::taille_limitee) limite.emplace(4096);
        if (quoi == panne::droit_retire) sans_droit.emplace(dossier);
        if (par == sortie::impression)
            imprimer_avec_dialogue(&parent, QStringLiteral("liste essai.txt — 3 mots"), trois_mots());
        else
            enregistrer_pdf_avec_dialogue(&parent, QStringLiteral("liste essai.txt"),
                                          QStringLiteral("liste essai.txt — 3 mots"), trois_mots());
    }
    QVERIFY2(j.imprevus.isEmpty(), qPrintable(j.imprevus.join(QLatin1Char('\n'))));

    if (raison.isEmpty()) {
        QCOMPARE(j.messages, QStringList());
        const QByteArray ecrit = lire_fichier(chemin);
        QVERIFY(ecrit.startsWith("%PDF"));
        QCOMPARE(pages_du_pdf(ecrit), 1);
        QCOMPARE(tout_dans(dossier), avant);
        return;
    }
    QCOMPARE(j.messages, QStringList{QStringLiteral("Le fichier « %1 » n'a pas pu être enregistré : %2.").arg(chemin, raison)});
    // Refused as it was chosen, before Qt's dialog opens the file to try it.
    const bool refus_au_choix = !un_fichier_avant || quoi == panne::lecture_seule || quoi == panne::droit_retire;
    if (par == sortie::impression && refus_au_choix) QCOMPARE(j.questions, QStringList());
    QCOMPARE(tout_dans(dossier), avant);
    QCOMPARE(examiner(chemin), noeud_avant);
    if (un_fichier_avant) QCOMPARE(lire_fichier(chemin), ancien);
    if (quoi == panne::fifo) {
        char octet;
        QVERIFY(::read(lecteur, &octet, 1) <= 0);  // nothing was written into it
        ::close(lecteur);
    }
    if (quoi == panne::lien_peripherique) {
        QVERIFY(QFileInfo(chemin).isSymLink());
        QCOMPARE(QFileInfo(chemin).symLinkTarget(), peripherique);
    }
}

int main(int argc, char** argv)
{
    // While there is one thread: the tmpfs mounted later stay in this process.
    pourquoi_pas_de_montage = QString::fromLocal8Bit(essayer_espace_de_montage_prive().c_str());
    montage_possible = pourquoi_pas_de_montage.isEmpty();
    QApplication application(argc, argv);
    TestImpressionPannes test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_impression_pannes.moc"
