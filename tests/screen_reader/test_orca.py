#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind player hears: the real game under Xvfb, the real Orca, and
the sentences Orca says after each letter typed, read from the lines its
debug file logs for speech.

    test_orca.py <trilvane program>

Everything runs inside a temporary folder on services of its own: an X
server, a D-Bus session (which starts the accessibility bus), Orca and the
game. Exits 77 when a program it needs is not installed."""

import ctypes
import json
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

SAUTER = 77
# A bound for the whole of a hung run, never a measure: each wait ends as
# soon as what it waits for is there. TRILVANE_ORCA_LIMITE=<seconds> changes it.
LIMITE = int(os.environ.get("TRILVANE_ORCA_LIMITE", 150))
ECHEANCE = time.monotonic() + LIMITE


def reste():
    return max(0.0, ECHEANCE - time.monotonic())

MOT = "chat"
DEFINITION = "petit f\xe9lin domestique"

# The keys typed, each with what Orca must say after them: the sentences of
# the game's own rules with five tries (option 0).
GAGNEE = [
    ("c", "c : trouv\xe9, mot \xe0 deviner : c, blanc, blanc, blanc"),
    ("z", "z : rat\xe9, 4 essais restants"),
    # Where the game stands, asked on one key.
    ("F2", "c, blanc, blanc, blanc\xa0; 4 essais\xa0; rat\xe9es\xa0: z\xa0; liste chat"),
    ("h", "h : trouv\xe9, mot \xe0 deviner : c, h, blanc, blanc"),
    ("a", "a : trouv\xe9, mot \xe0 deviner : c, h, a, blanc"),
    ("t", "t : trouv\xe9, Partie gagn\xe9e, mot : chat"),
]
PERDUE = [
    ("x", "x : rat\xe9, 4 essais restants"),
    ("h", "h : trouv\xe9, mot \xe0 deviner : blanc, h, blanc, blanc"),
    ("w", "w : rat\xe9, 3 essais restants"),
    ("v", "v : rat\xe9, 2 essais restants"),
    ("q", "q : rat\xe9, 1 essai restant"),
    ("k", "k : rat\xe9, Partie perdue, mot : chat"),
]
# A hint, one refused, and the whole word guessed in its field, wrong then
# right: the keys of each, as xdotool names them.
DEVINEE = [
    ("ctrl+i", "Indice, d\xe9finition\xa0: " + DEFINITION + "\xa0; indice\xa0: un essai de moins\xa0; 1 indice pris"),
    ("c", "c : trouv\xe9, mot \xe0 deviner : c, blanc, blanc, blanc"),
    ("h", "h : trouv\xe9, mot \xe0 deviner : c, h, blanc, blanc"),
    ("a", "a : trouv\xe9, mot \xe0 deviner : c, h, a, blanc"),
    ("F2", "c, h, a, blanc\xa0; 4 essais\xa0; aucune lettre rat\xe9e\xa0; 1 indice\xa0; liste chat"),
    ("ctrl+i", "Pas d'indice\xa0: la derni\xe8re lettre reste \xe0 trouver."),
    ("ctrl+m c h i e n Return", "chien : rat\xe9, 3 essais restants"),
    ("ctrl+m c h a t Return", "Partie gagn\xe9e, mot : chat"),
]
# Each game: its keys, the banner, and what the end-of-game dialog tells
# (the outcome, the word and its definition).
GAGNEE_DIALOGUE = "Partie gagn\xe9e, mot : chat, d\xe9finition : " + DEFINITION
PARTIES = [
    (GAGNEE, " Partie gagn\xe9e avec <chat> ", GAGNEE_DIALOGUE),
    (PERDUE, " Partie perdue avec <chat> ", "Partie perdue, mot : chat, d\xe9finition : " + DEFINITION),
    (DEVINEE, " Partie gagn\xe9e avec <chat> ", GAGNEE_DIALOGUE),
]
# What Orca is told when a game starts and when the end-of-game dialog
# (titled "Trilvane ") goes.
NOUVELLE_PARTIE = "accessible-name for [label | mot \xe0 deviner : blanc, blanc, blanc, blanc ; 4 lettres]"
DIALOGUE_FERME = "OBJECT EVENT: window:deactivate (0, 0, Trilvane )"

PROGRAMMES = ["Xvfb", "dbus-daemon", "orca", "xdotool"]
LANCEUR_ATSPI = "/usr/libexec/at-spi-bus-launcher"

libc = ctypes.CDLL(None, use_errno=True)
PR_SET_PDEATHSIG = 1
PR_SET_CHILD_SUBREAPER = 36


class Echec(Exception):
    pass


def manquant():
    for p in PROGRAMMES:
        if not shutil.which(p):
            return p
    if not os.path.exists(LANCEUR_ATSPI):
        return "at-spi-bus-launcher (at-spi2-core)"
    return None


# A script killed outright leaves its folder to a watcher outside its tree,
# which removes it once the script's end closes the pipe it waits on (the
# pipe's other end stays open as long as the script lives).
def confier_le_menage(racine):
    lecture, ecriture = os.pipe()
    if os.fork() == 0:
        try:
            os.setsid()
            if os.fork() == 0:
                os.close(ecriture)
                rien = os.open(os.devnull, os.O_RDWR)
                for fd in (0, 1, 2):
                    os.dup2(rien, fd)
                while os.read(lecture, 1):
                    pass
                shutil.rmtree(racine, ignore_errors=True)
        finally:
            os._exit(0)
    os.close(lecture)
    os.wait()


def rattacher():
    # Each child leads its own group, and dies with this script however it ends.
    os.setpgid(0, 0)
    libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


class Services:
    """The processes started, ended in the reverse order; what they left
    behind (this script is their subreaper) is ended too."""

    def __init__(self):
        self.processus = []
        libc.prctl(PR_SET_CHILD_SUBREAPER, 1)

    def lancer(self, commande, env, journal, pass_fds=(), arret=signal.SIGTERM):
        p = subprocess.Popen(commande, env=env, stdin=subprocess.DEVNULL, stdout=journal,
                             stderr=subprocess.STDOUT, pass_fds=pass_fds, preexec_fn=rattacher)
        self.processus.append((p, arret))
        return p

    def arreter(self):
        for p, arret in reversed(self.processus):
            terminer_groupe(p.pid, arret)
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                pass
            terminer_groupe(p.pid, signal.SIGKILL)
            p.wait()
        for pid in descendants():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        while True:
            try:
                os.waitpid(-1, 0)
            except ChildProcessError:
                break


def terminer_groupe(pid, sig):
    try:
        os.killpg(pid, sig)
    except ProcessLookupError:
        pass


def descendants():
    enfants = {}
    for nom in os.listdir("/proc"):
        if not nom.isdigit():
            continue
        try:
            with open(f"/proc/{nom}/stat") as f:
                ppid = int(f.read().rsplit(")", 1)[1].split()[1])
        except (OSError, IndexError, ValueError):
            continue
        enfants.setdefault(ppid, []).append(int(nom))
    trouves, a_voir = [], [os.getpid()]
    while a_voir:
        for pid in enfants.get(a_voir.pop(), []):
            trouves.append(pid)
            a_voir.append(pid)
    return trouves


def attendre(condition, quoi, vivants=()):
    while reste() > 0:
        resultat = condition()
        if resultat:
            return resultat
        for p, nom in vivants:
            if p.poll() is not None:
                raise Echec(f"{nom} s'est arr\xeat\xe9 (code {p.returncode}) en attendant {quoi}")
        time.sleep(0.05)
    raise Echec(f"toujours rien au bout de {LIMITE} s : {quoi}")


def lire_ligne(fd, quoi):
    texte = b""
    while not texte.endswith(b"\n"):
        prets, _, _ = select.select([fd], [], [], reste())
        if not prets:
            raise Echec(f"toujours rien au bout de {LIMITE} s : {quoi}")
        morceau = os.read(fd, 4096)
        if not morceau:
            raise Echec(f"{quoi} : ferm\xe9 sans r\xe9ponse")
        texte += morceau
    return texte.decode().strip()


class JournalOrca:
    """What Orca writes in its debug file, as it writes it. Orca leaves that
    file to Python's buffering, which holds a plain file's last lines back
    for kilobytes: the file is a terminal, which Python flushes line by
    line. Its lines are copied to orca.debug."""

    def __init__(self, racine):
        self.maitre, self.esclave = os.openpty()
        tty.setraw(self.esclave)
        self.chemin = os.ttyname(self.esclave)
        self.copie = open(os.path.join(racine, "orca.debug"), "wb")
        self.recu = bytearray()
        self.verrou = threading.Lock()
        threading.Thread(target=self.recevoir, daemon=True).start()

    def recevoir(self):
        while True:
            try:
                morceau = os.read(self.maitre, 65536)
            except OSError:
                return
            if not morceau:
                return
            with self.verrou:
                self.recu += morceau
            self.copie.write(morceau)
            self.copie.flush()

    # Positions are in bytes received; only whole lines are read.
    def texte(self, depuis=0):
        with self.verrou:
            brut = bytes(self.recu[depuis:self.recu.rfind(b"\n") + 1])
        return "\n".join(decoder(l) for l in brut.split(b"\n"))

    # Each sentence as Orca logs it: in quotes, then the voice it names when
    # not the default one, then the voice's settings; a sentence may hold
    # line breaks.
    def paroles(self):
        return PAROLE.findall(self.texte())

    # The first braille line Orca shows after it says the sentence, from
    # byte position depuis, in a list (an empty line is one); None while it
    # has shown none.
    def braille_apres(self, phrase, depuis):
        texte = self.texte(depuis)
        dite = [m.end() for m in PAROLE.finditer(texte) if m.group(1) in formes_dites(phrase)]
        if not dite:
            return None
        ligne = BRAILLE.search(texte, dite[0])
        return [ligne.group(1)] if ligne else None

    def taille(self):
        with self.verrou:
            return len(self.recu)

    def contient(self, marque, depuis=0):
        return marque in self.texte(depuis)


PAROLE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)? ?\{", re.DOTALL)
BRAILLE = re.compile(r"BRAILLE LINE:  '(.*)'$", re.MULTILINE)


# Orca writes in the locale's encoding; a line that is not UTF-8 is Latin-1.
def decoder(ligne):
    try:
        return ligne.decode("utf-8")
    except UnicodeDecodeError:
        return ligne.decode("latin-1")


# Nothing of the caller's desktop: no display, bus, reader or speech server
# of its own may be reached. The sanitizers' settings go through.
def environnement_de_base():
    env = {k: v for k, v in os.environ.items() if k == "PATH" or k.endswith("SAN_OPTIONS")}
    env["LANG"] = "C.UTF-8"
    return env


def preparer_dossiers(racine):
    env = environnement_de_base()
    for nom, sous in (("HOME", "home"), ("XDG_CONFIG_HOME", "home/.config"), ("XDG_DATA_HOME", "home/.local/share"),
                      ("XDG_CACHE_HOME", "home/.cache"), ("XDG_RUNTIME_DIR", "run")):
        chemin = os.path.join(racine, sous)
        os.makedirs(chemin, mode=0o700, exist_ok=True)
        env[nom] = chemin
    # No dconf service started for Orca's and GLib's settings.
    env["GSETTINGS_BACKEND"] = "memory"
    return env


def demarrer_x(services, env, racine):
    lecture, ecriture = os.pipe()
    services.lancer(["Xvfb", "-displayfd", str(ecriture), "-noreset", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                    env, ouvrir_journal(racine, "xvfb"), pass_fds=(ecriture,))
    os.close(ecriture)
    numero = lire_ligne(lecture, "le num\xe9ro d'affichage de Xvfb")
    os.close(lecture)
    return ":" + numero


def demarrer_bus(services, env, racine):
    lecture, ecriture = os.pipe()
    services.lancer(["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={ecriture}",
                     "--address=unix:path=" + os.path.join(env["XDG_RUNTIME_DIR"], "bus")],
                    env, ouvrir_journal(racine, "dbus"), pass_fds=(ecriture,))
    os.close(ecriture)
    adresse = lire_ligne(lecture, "l'adresse du bus de session")
    os.close(lecture)
    return adresse


def ouvrir_journal(racine, nom):
    return open(os.path.join(racine, nom + ".log"), "wb")


def preparer_jeu(racine, programme):
    dossier = os.path.join(racine, "jeu")
    os.makedirs(dossier)
    copie = os.path.join(dossier, "trilvane")
    with open(programme, "rb") as source, open(copie, "wb") as cible:
        cible.write(source.read())
    os.chmod(copie, 0o755)
    with open(os.path.join(dossier, "chat.txt"), "wb") as f:
        f.write(f"{MOT};{DEFINITION}\r\n".encode("cp1252"))
    # Beside the program: the list's folder and name, word length option 0
    # (any), tries option 0 (five), the default colour.
    with open(os.path.join(dossier, "trilvane.ini"), "wb") as f:
        f.write(f"{dossier}\r\nchat.txt\r\n0\r\n0\r\n11597567\r\n".encode())
    return copie


def xdotool(env, *arguments):
    try:
        return subprocess.run(["xdotool", *arguments], env=env, capture_output=True, text=True, timeout=reste())
    except subprocess.TimeoutExpired:
        raise Echec(f"xdotool {' '.join(arguments)} sans fin au bout de {LIMITE} s")


def fenetre_du_jeu(env):
    ids = xdotool(env, "search", "--onlyvisible", "--name", "^Trilvane").stdout.split()
    return ids[0] if ids else None


def taper(env, touches):
    if xdotool(env, "key", "--clearmodifiers", *touches.split()).returncode != 0:
        raise Echec(f"xdotool ne tape pas {touches}")


# What a window manager would do: the keys go to that window.
def donner_le_clavier(env, fenetre):
    if xdotool(env, "windowfocus", "--sync", fenetre).returncode != 0:
        raise Echec("xdotool ne donne pas le clavier au jeu")


def main():
    if len(sys.argv) != 2:
        print("usage : test_orca.py <programme trilvane>", file=sys.stderr)
        return 2
    absent = manquant()
    if absent:
        print(f"SAUT\xc9 : {absent} n'est pas install\xe9")
        return SAUTER
    programme = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="trilvane-orca-") as racine:
        confier_le_menage(racine)
        services = Services()
        journal = JournalOrca(racine)
        try:
            jouer(services, racine, programme, journal)
        except Echec as e:
            print("\xc9CHEC :", e)
            montrer_la_fin(os.path.join(racine, "trilvane.log"))
            return 1
        finally:
            services.arreter()
            montrer(racine, journal)
    print("R\xc9USSI")
    return 0


# A sanitizer's report, or the reason the game stopped.
def montrer_la_fin(chemin):
    if not os.path.exists(chemin):
        return
    with open(chemin, "rb") as f:
        lignes = f.read().decode("utf-8", "replace").splitlines()
    if lignes:
        print("--- la fin de la sortie du jeu :")
        print("\n".join(lignes[-40:]))


def montrer(racine, journal):
    # TRILVANE_ORCA_GARDER=<folder> keeps the logs of a failed run there.
    garder = os.environ.get("TRILVANE_ORCA_GARDER")
    if garder:
        os.makedirs(garder, exist_ok=True)
        for nom in os.listdir(racine):
            if nom.endswith((".log", ".debug")):
                with open(os.path.join(racine, nom), "rb") as f, open(os.path.join(garder, nom), "wb") as g:
                    g.write(f.read())
    print("--- ce qu'Orca a dit :")
    for p in journal.paroles():
        print("   SPEECH OUTPUT:", repr(p))


# No speech server: Orca logs each sentence before it would hand it to one,
# and each braille line before it would hand it to a display. No key echoed.
def ecrire_reglages_orca(env):
    profil = ["Default", "default"]
    general = {"enableSpeech": False, "enableBraille": True, "enableKeyEcho": False, "enableSound": False,
               "profile": profil, "activeProfile": profil, "startingProfile": profil}
    dossier = os.path.join(env["XDG_DATA_HOME"], "orca")
    os.makedirs(dossier)
    with open(os.path.join(dossier, "user-settings.conf"), "w") as f:
        json.dump({"general": general, "profiles": {"default": {"profile": profil}}, "pronunciations": {},
                   "keybindings": {}}, f)


def jouer(services, racine, programme, journal):
    env = preparer_dossiers(racine)
    env["DISPLAY"] = demarrer_x(services, env, racine)
    env["DBUS_SESSION_BUS_ADDRESS"] = demarrer_bus(services, env, racine)

    ecrire_reglages_orca(env)
    # Orca keeps nothing here, and its own end on SIGTERM now and then waits
    # for ever on the bus: it is killed.
    orca = services.lancer(["orca", "--debug-file", journal.chemin], env, ouvrir_journal(racine, "orca"),
                           arret=signal.SIGKILL)
    attendre(lambda: journal.contient("ORCA: Starting ATSPI registry."), "le d\xe9marrage d'Orca",
             [(orca, "Orca")])

    env_jeu = dict(env)
    env_jeu["QT_QPA_PLATFORM"] = "xcb"
    # Qt also sees Orca on the accessibility bus; this keeps it from
    # depending on that.
    env_jeu["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    # Under AddressSanitizer: libxkbcommon-x11 copies the X server's key
    # names with strndup from buffers with no final NUL, which C allows
    # and strict string checks reject.
    if "ASAN_OPTIONS" in env_jeu:
        env_jeu["ASAN_OPTIONS"] += ":strict_string_checks=0"
    env_jeu["SPEECHD_ADDRESS"] = "unix_socket:" + os.path.join(racine, "run", "aucun-serveur")
    jeu = services.lancer([preparer_jeu(racine, programme)], env_jeu, ouvrir_journal(racine, "trilvane"))
    vivants = [(orca, "Orca"), (jeu, "le jeu")]
    fenetre = attendre(lambda: fenetre_du_jeu(env), "la fen\xeatre du jeu", vivants)
    donner_le_clavier(env, fenetre)
    attendre(lambda: any("Trilvane" in p for p in journal.paroles()), "Orca sur la fen\xeatre du jeu", vivants)

    for coups, bandeau, fin in PARTIES:
        for touche, phrase in coups:
            deja, depuis = len(journal.paroles()), journal.taille()
            taper(env, touche)
            attendre(lambda: dit_depuis(journal, deja, phrase), f"\xab {phrase} \xbb", vivants)
            # A braille reader follows the game as a listener does.
            braille, = attendre(lambda: journal.braille_apres(phrase, depuis), f"la ligne braille de \xab {phrase} \xbb",
                               vivants)
            if braille != phrase:
                raise Echec(f"en braille apr\xe8s \xab {phrase} \xbb : \xab {braille} \xbb")
        # The banner is no sentence: Orca is told of it, as of every caption.
        attendre(lambda: journal.contient(f"accessible-name for [label | {bandeau}]", depuis),
                 f"le bandeau \xab {bandeau} \xbb", vivants)
        attendre(lambda: dit_depuis(journal, deja, fin, "dialog"), f"\xab {fin} \xbb", vivants)
        attendre(lambda: dit_depuis(journal, deja, "Continuer", "push button"), "le bouton Continuer", vivants)
        continuer(env, journal, fenetre, vivants)


# Continuer starts the next game. With no window manager, the window the
# dialog leaves gets the keys back only once it is given them again.
def continuer(env, journal, fenetre, vivants):
    depuis = journal.taille()
    taper(env, "space")
    attendre(lambda: journal.contient(NOUVELLE_PARTIE, depuis) and journal.contient(DIALOGUE_FERME, depuis),
             "la partie suivante, le dialogue ferm\xe9", vivants)
    donner_le_clavier(env, fenetre)


# Orca says the sentence whole, with the role of what said it before or
# after it and a full stop of its own.
def dit_depuis(journal, deja, phrase, role="notification"):
    formes = formes_dites(phrase, role)
    return any(p in formes for p in journal.paroles()[deja:])


def formes_dites(phrase, role="notification"):
    return {f + point for f in (phrase, f"{role} {phrase}", f"{phrase} {role}") for point in ("", ".")}


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    signal.signal(signal.SIGHUP, lambda *_: sys.exit(129))
    sys.exit(main())
