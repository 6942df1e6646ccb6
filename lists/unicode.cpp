// SPDX-License-Identifier: GPL-3.0-or-later
#include "unicode.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/codage.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

char octet_pour(char32_t cp) {
    const int o = octet_cp1252_strict(cp);
    return o < 0 ? hors_cp1252 : static_cast<char>(o);
}

constexpr std::string_view bom_utf8 = "\xEF\xBB\xBF";

// The decoding is done in place, in one pass, and undone when a malformed
// sequence shows the file is not UTF-8 after all: the decoded bytes give
// back the original ones, the characters that became the marker excepted,
// which are kept aside.
class decodage_utf8 {
public:
    explicit decodage_utf8(std::string& octets)
        : octets_(octets), d_(reinterpret_cast<unsigned char*>(octets.data())), n_(octets.size()) {}

    // Nothing decoded unless the text was UTF-8 with something to decode.
    texte_decode decoder() {
        const bool bom = std::string_view(octets_).starts_with(bom_utf8);
        i_ = bom ? bom_utf8.size() : 0;
        while (copier_ascii(), i_ < n_ && d_[i_] != 0) {
            if (!caractere()) {
                defaire(bom);
                return {};
            }
        }
        // Every character beyond ASCII takes fewer bytes decoded. Pure ASCII
        // without a byte-order mark: every byte stayed in its place.
        if (ecrit_ == i_) return {};
        octets_.resize(ecrit_);
        return {true, !perdus_.empty(), fins_.total()};
    }

private:
    // Up to the next byte that is not ASCII or is NUL, sixteen at a time;
    // blocks whose other characters are all from U+00A0 to U+00FF are
    // decoded whole on the way.
    void copier_ascii() {
#if defined(__SSE2__)
        for (; n_ - i_ >= 16;) {
            const __m128i seize = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d_ + i_));
            const auto nul = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(seize, _mm_setzero_si128())));
            const auto hauts = static_cast<unsigned>(_mm_movemask_epi8(seize));
            const __m128i lf = _mm_cmpeq_epi8(seize, _mm_set1_epi8('\n'));
            if ((nul | hauts) == 0) {
                fins_.ajouter(lf);
                poser(seize, 16, 16);
                continue;
            }
            if (nul == 0) {
                __m128i decodes;
                std::size_t lus = 0, ecrits = 0;
                if (bloc_latin1(seize, hauts, decodes, lus, ecrits)) {
                    // A lead byte left for the next block is no LF.
                    fins_.ajouter(lf);
                    poser(decodes, lus, ecrits);
                    continue;
                }
            }
            const auto k = static_cast<std::size_t>(std::countr_zero(nul | hauts));
            fins_.ajouter(_mm_and_si128(lf, premiers_octets(k)));
            poser(seize, k, k);
            return;
        }
#endif
        for (; i_ < n_ && d_[i_] != 0 && d_[i_] < 0x80; ++i_) {
            fins_.ajouter_un(d_[i_] == '\n');
            d_[ecrit_++] = d_[i_];
        }
    }

#if defined(__SSE2__)
    // All bytes set in the first k.
    static __m128i premiers_octets(std::size_t k) {
        static constexpr std::array<unsigned char, 32> uns_puis_zeros = [] {
            std::array<unsigned char, 32> t{};
            for (std::size_t j = 0; j < 16; ++j) t[j] = 0xFF;
            return t;
        }();
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(uns_puis_zeros.data() + 16 - k));
    }

    // The first ecrits bytes of octets go to ecrit_, for lus bytes read.
    void poser(__m128i octets, std::size_t lus, std::size_t ecrits) {
        if (i_ - ecrit_ >= 16) {
            // Below every byte still to read; the bytes past ecrits are
            // written over later.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d_ + ecrit_), octets);
        } else if (ecrit_ != i_ || lus != ecrits) {
            alignas(16) unsigned char tampon[16];
            _mm_store_si128(reinterpret_cast<__m128i*>(tampon), octets);
            std::memcpy(d_ + ecrit_, tampon, ecrits);
        }
        i_ += lus;
        ecrit_ += ecrits;
    }

    // Of sixteen bits; std::popcount is a call without the processor's own
    // instruction, which x86-64 does not promise.
    static std::size_t bits_a_un(unsigned x) {
        x = x - ((x >> 1) & 0x5555u);
        x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
        x = (x + (x >> 4)) & 0x0F0Fu;
        return (x + (x >> 8)) & 0x1Fu;
    }

    // Each byte of a moves down by the count in the same byte of decalages,
    // where the byte is kept; stage by stage, one bit of the counts each.
    template <int pas>
    static void tasser(__m128i& a, __m128i& decalages, __m128i& gardes) {
        const __m128i bit = _mm_set1_epi8(pas);
        const __m128i venus = _mm_and_si128(_mm_srli_si128(gardes, pas),
                                            _mm_cmpeq_epi8(_mm_and_si128(_mm_srli_si128(decalages, pas), bit), bit));
        const __m128i restent = _mm_andnot_si128(_mm_cmpeq_epi8(_mm_and_si128(decalages, bit), bit), gardes);
        auto choisir = [&venus](__m128i venu, __m128i reste) {
            return _mm_or_si128(_mm_and_si128(venus, venu), _mm_andnot_si128(venus, reste));
        };
        a = choisir(_mm_srli_si128(a, pas), a);
        decalages = choisir(_mm_srli_si128(decalages, pas), decalages);
        gardes = _mm_or_si128(venus, restent);
    }

    // Sixteen bytes, ASCII and pairs C2 A0-BF / C3 80-BF only (a lead byte
    // at the end is left for the next block): decoded and packed. False for
    // anything else, which goes character by character.
    static bool bloc_latin1(__m128i v, unsigned hauts, __m128i& decodes, std::size_t& lus, std::size_t& ecrits) {
        const __m128i c3 = _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(0xC3)));
        const __m128i c2 = _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(0xC2)));
        const __m128i tetes = _mm_or_si128(c2, c3);
        // As signed bytes, continuation bytes are those below 0xC0.
        const __m128i suites = _mm_cmplt_epi8(v, _mm_set1_epi8(static_cast<char>(0xC0)));
        auto mt = static_cast<unsigned>(_mm_movemask_epi8(tetes));
        lus = 16;
        if (mt & 0x8000u) {
            lus = 15;
            mt &= 0x7FFFu;
            hauts &= 0x7FFFu;
        }
        const unsigned ms = static_cast<unsigned>(_mm_movemask_epi8(suites)) & hauts;
        const auto m_a0 = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpgt_epi8(v, _mm_set1_epi8(static_cast<char>(0x9F)))));
        const unsigned apres_c2 = (static_cast<unsigned>(_mm_movemask_epi8(c2)) & mt) << 1;
        if (ms != ((mt << 1) & 0xFFFFu) || hauts != (mt | ms) || (apres_c2 & ~m_a0) != 0) return false;

        __m128i a = _mm_add_epi8(v, _mm_and_si128(_mm_slli_si128(c3, 1), _mm_set1_epi8(0x40)));
        // Before each byte, the count of lead bytes before it.
        __m128i decalages = _mm_slli_si128(_mm_and_si128(tetes, _mm_set1_epi8(1)), 1);
        decalages = _mm_add_epi8(decalages, _mm_slli_si128(decalages, 1));
        decalages = _mm_add_epi8(decalages, _mm_slli_si128(decalages, 2));
        decalages = _mm_add_epi8(decalages, _mm_slli_si128(decalages, 4));
        decalages = _mm_add_epi8(decalages, _mm_slli_si128(decalages, 8));
        __m128i gardes = _mm_andnot_si128(tetes, _mm_set1_epi8(-1));
        tasser<1>(a, decalages, gardes);
        tasser<2>(a, decalages, gardes);
        tasser<4>(a, decalages, gardes);
        tasser<8>(a, decalages, gardes);
        decodes = a;
        ecrits = lus - bits_a_un(mt);
        return true;
    }
#endif

    // The character at i_, not ASCII; false when malformed.
    bool caractere() {
        const unsigned char a = d_[i_];
        if (i_ + 1 < n_) {
            // Most accented letters: U+00A0 to U+00FF, their own byte.
            const unsigned char b = d_[i_ + 1];
            if (a == 0xC3 && (b & 0xC0) == 0x80) return ecrire(static_cast<unsigned char>(b + 0x40), 2);
            if (a == 0xC2 && b >= 0xA0 && b <= 0xBF) return ecrire(b, 2);
        }
        char32_t cp = 0;
        const std::size_t longueur = caractere_utf8(std::string_view(octets_.data(), n_), i_, cp);
        if (longueur == 0) return false;
        const char o = octet_pour(cp);
        if (o == hors_cp1252) perdus_.push_back(cp);
        return ecrire(static_cast<unsigned char>(o), longueur);
    }

    bool ecrire(unsigned char o, std::size_t lus) {
        d_[ecrit_++] = o;
        i_ += lus;
        return true;
    }

    // The bytes before i_ as they were in the file.
    void defaire(bool bom) {
        std::string origine(bom ? bom_utf8 : std::string_view());
        origine.reserve(i_);
        std::size_t perdu = 0;
        for (std::size_t k = 0; k < ecrit_;) {
            const std::size_t marque = std::string_view(octets_.data() + k, ecrit_ - k).find(hors_cp1252);
            const std::size_t fin = marque == std::string_view::npos ? ecrit_ : k + marque;
            origine += cp1252_vers_utf8(std::string_view(octets_.data() + k, fin - k));
            if (fin < ecrit_) ajouter_utf8(origine, perdus_[perdu++]);
            k = fin + 1;
        }
        std::memcpy(octets_.data(), origine.data(), origine.size());
    }

    // The LF bytes seen, counted a block at a time in bytes of a vector,
    // summed before they can overflow.
    class compte_lf {
    public:
        std::size_t total() {
            vider();
            return total_;
        }
#if defined(__SSE2__)
        void ajouter(__m128i lf) {
            par_octet_ = _mm_sub_epi8(par_octet_, lf);
            if (++blocs_ == 255) vider();
        }
#endif
        void ajouter_un(bool lf) { total_ += lf ? 1 : 0; }

    private:
        void vider() {
#if defined(__SSE2__)
            const __m128i sommes = _mm_sad_epu8(par_octet_, _mm_setzero_si128());
            total_ += static_cast<std::size_t>(_mm_cvtsi128_si32(sommes)) +
                      static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sommes, 8)));
            par_octet_ = _mm_setzero_si128();
#endif
            blocs_ = 0;
        }
#if defined(__SSE2__)
        __m128i par_octet_ = _mm_setzero_si128();
#endif
        int blocs_ = 0;
        std::size_t total_ = 0;
    };

    std::string& octets_;
    unsigned char* d_;
    std::size_t n_;
    std::size_t i_ = 0, ecrit_ = 0;
    // In order, the characters that became the marker.
    std::vector<char32_t> perdus_;
    compte_lf fins_;
};

texte_decode decoder_utf8(std::string& octets) {
    return decodage_utf8(octets).decoder();
}

char32_t unite(std::string_view s, std::size_t i, bool gros_boutiste) {
    const auto a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]);
    return gros_boutiste ? char32_t(a << 8 | b) : char32_t(b << 8 | a);
}

// From i, the length in bytes of the UTF-16 character and its code point;
// 0 for a surrogate out of its pair or a byte left over.
std::size_t caractere_utf16(std::string_view s, std::size_t i, bool gros_boutiste, char32_t& cp) {
    if (s.size() - i < 2) return 0;
    cp = unite(s, i, gros_boutiste);
    if (cp < 0xD800 || cp > 0xDFFF) return 2;
    if (cp > 0xDBFF || s.size() - i < 4) return 0;
    const char32_t bas = unite(s, i + 2, gros_boutiste);
    if (bas < 0xDC00 || bas > 0xDFFF) return 0;
    cp = 0x10000 + ((cp - 0xD800) << 10) + (bas - 0xDC00);
    return 4;
}

// From debut, past the byte-order mark if there is one.
texte_decode decoder_utf16(std::string& octets, bool gros_boutiste, std::size_t debut) {
    const std::string_view texte = octets;
    // Judged up to the first NUL character, where the reading stops.
    std::size_t fin = debut;
    while (fin < texte.size()) {
        char32_t cp = 0;
        const std::size_t n = caractere_utf16(texte, fin, gros_boutiste, cp);
        if (n == 0) return {};
        if (cp == 0) break;
        fin += n;
    }
    texte_decode lu{true, false, 0};
    std::size_t ecrit = 0;
    for (std::size_t i = debut; i < fin;) {
        char32_t cp = 0;
        i += caractere_utf16(texte, i, gros_boutiste, cp);
        const char o = octet_pour(cp);
        lu.marques = lu.marques || o == hors_cp1252;
        lu.fins_de_ligne += o == '\n' ? 1 : 0;
        octets[ecrit++] = o;
    }
    octets.resize(ecrit);
    return lu;
}

// A character that no text holds: C0 and C1 controls but tab, LF and CR.
bool controle(unsigned char bas) {
    return (bas < 0x20 && bas != '\t' && bas != '\n' && bas != '\r') || (bas >= 0x7F && bas <= 0x9F);
}

}  // namespace

std::optional<bool> utf16_sans_bom(std::string_view octets) {
    constexpr std::size_t echantillon = 4096;
    const std::string_view debut = octets.substr(0, std::min(octets.size(), echantillon) & ~std::size_t{1});
    // Windows-1252 and UTF-8 texts, nearly every list, hold no NUL.
    if (debut.empty() || std::memchr(debut.data(), 0, debut.size()) == nullptr) return std::nullopt;
    for (const bool gros_boutiste : {false, true}) {
        std::size_t latins = 0, bas_nuls = 0;
        bool binaire = false;
        for (std::size_t i = 0; i < debut.size() && !binaire; i += 2) {
            const char32_t u = unite(debut, i, gros_boutiste);
            const auto bas = static_cast<unsigned char>(u & 0xFF);
            if (u < 0x100) {
                ++latins;
                binaire = controle(bas);  // a NUL character included
            } else if (bas == 0) {
                ++bas_nuls;
            }
        }
        // Most characters of a French text are Latin-1; the few beyond
        // (oe, quotes, euro) rarely end in a NUL byte.
        const std::size_t unites = debut.size() / 2;
        if (!binaire && latins * 4 >= unites * 3 && bas_nuls * 20 <= unites) return gros_boutiste;
    }
    return std::nullopt;
}

texte_decode decoder_unicode_et_compter(std::string& octets) {
    if (octets.starts_with("\xFF\xFE")) return decoder_utf16(octets, false, 2);
    if (octets.starts_with("\xFE\xFF")) return decoder_utf16(octets, true, 2);
    if (const auto gros_boutiste = utf16_sans_bom(octets)) return decoder_utf16(octets, *gros_boutiste, 0);
    return decoder_utf8(octets);
}

bool decoder_unicode(std::string& octets) { return decoder_unicode_et_compter(octets).marques; }
