// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one crossing between the core's texts (Windows-1252 texts, and paths
// in the system's bytes) and Qt's strings.

#include <QString>

#include <string>
#include <string_view>

#include "core/mot_saisi.hpp"

struct message_nommant;

QString en_qt(std::string_view cp1252);
// Lines each ended by CR LF, as the memo takes them: each ended by '\n'.
QString lignes_en_qt(std::string_view cp1252_crlf);
std::string en_cp1252(const QString& texte);
// A word the player typed, with the first character Windows-1252 lacks
// named instead of silently a '?'. Composed first, so that a letter and its
// accent typed apart make the one letter.
texte_saisi saisie_cp1252(const QString& texte);
// File names and paths stay the system's bytes, never Windows-1252.
QString nom_qt(std::string_view nom_systeme);
std::string nom_systeme(const QString& nom);
// Pupils' names and the class's messages are UTF-8 (storage/classe.hpp).
QString depuis_utf8(std::string_view utf8);
std::string en_utf8(const QString& texte);
// A path as a message shows it, without the doubled separators.
QString chemin_affiche(std::string_view chemin);
// Each part in its own encoding.
QString en_qt(const message_nommant& message);
QString en_qt(const message_citant& message);
// A text the program adds to the designed ones, in French typography
// (core/typographie.hpp).
QString typographie_qt(const QString& texte);
