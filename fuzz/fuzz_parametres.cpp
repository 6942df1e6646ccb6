// The settings file: any content, any line number from 1 to 12, any value.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "modele.hpp"
#include "storage/parametres.hpp"
#include "verifier.hpp"

namespace {

// Each run writes the file: on a memory file system when there is one.
std::string dossier_de_travail() {
    const char* bases[] = {"/dev/shm", std::getenv("TMPDIR"), "/tmp"};
    for (const char* base : bases) {
        if (base == nullptr) continue;
        std::string modele = std::string(base) + "/trilvane-fuzz-XXXXXX";
        if (::mkdtemp(modele.data()) != nullptr) return modele;
    }
    std::abort();
}

// Never destroyed: the clean-up at exit still needs it.
const std::string& dossier() {
    static const std::string* d = [] {
        auto* cree = new std::string(dossier_de_travail());
        std::atexit([] {
            ::unlink((dossier() + "/trilvane.ini").c_str());
            ::rmdir(dossier().c_str());
        });
        return cree;
    }();
    return *d;
}

std::string lire(const std::string& chemin) {
    std::string octets;
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    VERIFIER(fd >= 0);
    char tampon[4096];
    ssize_t n;
    while ((n = ::read(fd, tampon, sizeof tampon)) > 0) octets.append(tampon, static_cast<std::size_t>(n));
    ::close(fd);
    return octets;
}

void ecrire(const std::string& chemin, const std::string& octets) {
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    VERIFIER(fd >= 0);
    VERIFIER(::write(fd, octets.data(), octets.size()) == static_cast<ssize_t>(octets.size()));
    ::close(fd);
}

std::vector<std::string> noms_dans(const std::string& d) {
    std::vector<std::string> noms;
    DIR* flux = ::opendir(d.c_str());
    VERIFIER(flux != nullptr);
    while (const dirent* e = ::readdir(flux)) {
        const std::string nom = e->d_name;
        if (nom != "." && nom != "..") noms.push_back(nom);
    }
    ::closedir(flux);
    return noms;
}

// A value holding a line end or a Ctrl-Z cannot come back as one line.
bool tient_sur_une_ligne(const std::string& v) { return v.find_first_of("\r\n\x1A") == std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider entree(data, size);
    const int n = entree.ConsumeIntegralInRange<int>(1, 12);
    const bool fichier_present = entree.ConsumeBool();
    const std::string valeur = entree.ConsumeRandomLengthString(64);
    const std::string contenu = entree.ConsumeRemainingBytesAsString();

    const std::string fichier = dossier() + "/trilvane.ini";
    if (fichier_present) {
        ecrire(fichier, contenu);
    } else {
        ::unlink(fichier.c_str());
    }
    const std::vector<std::string> lignes =
        fichier_present ? modele::lignes_parametres(contenu) : std::vector<std::string>{};
    auto ligne = [&](int k) { return k <= static_cast<int>(lignes.size()) ? lignes[static_cast<std::size_t>(k - 1)] : ""; };

    for (int k = 1; k <= 12; ++k) VERIFIER(lire_parametre(fichier, k) == ligne(k));

    const std::optional<std::string> message = ecrire_parametre(valeur, fichier, n);
    VERIFIER(message.has_value() == (n > max_parametre));
    VERIFIER(!message || *message == " max_parametre = 10\n augmenter ce nombre dans le source...");

    std::string attendu;
    std::vector<std::string> relues;
    for (int k = 1; k <= max_parametre; ++k) {
        relues.push_back(k == n ? valeur : ligne(k));
        attendu += relues.back() + "\r\n";
    }
    VERIFIER(lire(fichier) == attendu);
    VERIFIER(noms_dans(dossier()) == std::vector<std::string>{"trilvane.ini"});  // no temporary file left
    if (tient_sur_une_ligne(valeur)) {
        for (int k = 1; k <= max_parametre; ++k) VERIFIER(lire_parametre(fichier, k) == relues[static_cast<std::size_t>(k - 1)]);
        VERIFIER(lire_parametre(fichier, 11).empty());
    }
    return 0;
}
