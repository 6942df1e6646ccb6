// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/texte_qt.hpp"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>

#include "core/codage.hpp"
#include "system/memoire.hpp"
#include "core/textes_partie.hpp"
#include "core/typographie.hpp"

namespace {

std::array<char16_t, 256> table_cp1252()
{
    std::array<char16_t, 256> t{};
    for (int o = 0; o < 256; ++o) {
        const std::string utf8 = cp1252_vers_utf8(std::string(1, static_cast<char>(o)));
        // Each byte is converted alone through the core's converter, and the first UTF-16 unit of
        // the result is kept.
        t[static_cast<std::size_t>(o)] = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).front().unicode();
    }
    return t;
}

// One pass and one buffer, mapped at once: a long text costs its page
// faults more than its conversion.
QString par_la_table(std::string_view cp1252, bool sans_retours)
{
    // The static table is built on the first call only, and C++ makes that first initialisation
    // happen once even across threads.
    static const std::array<char16_t, 256> table = table_cp1252();
    const auto retours = sans_retours ? std::count(cp1252.begin(), cp1252.end(), '\r') : 0;
    // The length is known beforehand: one character per byte, minus each CR. "a\r\nb\r\n" has 6
    // bytes and 2 CRs, so 4 characters.
    QString texte(static_cast<qsizetype>(cp1252.size()) - static_cast<qsizetype>(retours), Qt::Uninitialized);
    char16_t* ecrit = reinterpret_cast<char16_t*>(texte.data());
    amorcer_pages(ecrit, static_cast<std::size_t>(texte.size()) * sizeof(char16_t));
    for (const char c : cp1252) {
        // When lines are taken, every CR is dropped, even one not followed by LF.
        if (!sans_retours || c != '\r') *ecrit++ = table[static_cast<unsigned char>(c)];
    }
    return texte;
}

}  // namespace

QString en_qt(std::string_view cp1252)
{
    // Windows-1252 is Latin-1 but for the bytes 0x80 to 0x9F: a long
    // extract without them converts many times faster.
    const bool latin1 = std::none_of(cp1252.begin(), cp1252.end(), [](char c) {
        const auto octet = static_cast<unsigned char>(c);
        return octet >= 0x80 && octet <= 0x9F;
    });
    // fromLatin1 maps each byte to the code point of the same value, which is what Windows-1252
    // gives outside 0x80 to 0x9F: byte 0xE9 becomes U+00E9 either way.
    if (latin1) return QString::fromLatin1(cp1252.data(), static_cast<qsizetype>(cp1252.size()));
    return par_la_table(cp1252, false);
}

// Always the table path, since the CRs must be removed as the text is copied.
QString lignes_en_qt(std::string_view cp1252_crlf) { return par_la_table(cp1252_crlf, true); }

std::string en_cp1252(const QString& texte)
{
    const QByteArray utf8 = texte.toUtf8();
    // Qt's string goes through UTF-8, the form the core's converter takes.
    return utf8_vers_cp1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

texte_saisi saisie_cp1252(const QString& texte)
{
    const QByteArray utf8 = texte.normalized(QString::NormalizationForm_C).toUtf8();
    return saisie_de_utf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString depuis_utf8(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string en_utf8(const QString& texte)
{
    const QByteArray o = texte.toUtf8();
    return std::string(o.constData(), static_cast<std::size_t>(o.size()));
}

QString nom_qt(std::string_view nom_systeme)
{
    // QFile::decodeName reads the bytes in the encoding the system uses for file names.
    return QFile::decodeName(QByteArray(nom_systeme.data(), static_cast<qsizetype>(nom_systeme.size())));
}

std::string nom_systeme(const QString& nom) { return QFile::encodeName(nom).toStdString(); }

// cleanPath first folds "a//b/./c" into "a/b/c", which becomes "a\b\c" on Windows.
QString chemin_affiche(std::string_view chemin) { return QDir::toNativeSeparators(QDir::cleanPath(nom_qt(chemin))); }

QString en_qt(const message_nommant& message)
{
    // The surrounding text is Windows-1252, while the name stays in the system's bytes.
    return en_qt(message.avant) + nom_qt(message.nom) + en_qt(message.apres);
}

QString en_qt(const message_citant& message)
{
    // The quoted part is UTF-8, so it bypasses the Windows-1252 conversion.
    return en_qt(message.avant) + QString::fromUtf8(message.cite.data(), static_cast<qsizetype>(message.cite.size())) +
           en_qt(message.apres);
}

QString typographie_qt(const QString& texte)
{
    // The French typography rules work on UTF-16, so the text goes through a UTF-16 string and
    // back.
    return QString::fromStdU16String(typographie_francaise(texte.toStdU16String()));
}
