// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "system/memoire.hpp"

namespace {

// A fresh private mapping, none of its pages in memory yet.
class ZoneFraiche : public testing::Test {
protected:
    static constexpr std::size_t taille = std::size_t{4} << 20;
    void SetUp() override {
        void* z = mmap(nullptr, taille, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(z, MAP_FAILED);
        zone_ = static_cast<char*>(z);
    }
    void TearDown() override { munmap(zone_, taille); }

    // Which pages of [debut, debut + n) are mapped.
    std::vector<bool> presentes(std::size_t debut, std::size_t n) const {
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        std::vector<unsigned char> v((n + page - 1) / page);
        EXPECT_EQ(mincore(zone_ + debut, n, v.data()), 0);
        std::vector<bool> r;
        for (unsigned char c : v) r.push_back((c & 1) != 0);
        return r;
    }
    bool toutes(std::size_t debut, std::size_t n, bool present) const {
        for (bool p : presentes(debut, n))
            if (p != present) return false;
        return true;
    }

    char* zone_ = nullptr;
};

constexpr std::size_t Kio = 1024;

TEST_F(ZoneFraiche, AmorcerMappeSansRienChangerAuxOctets) {
    std::memcpy(zone_, "avant", 5);
    amorcer_pages(zone_ + 3, 100 * Kio);
    if (!toutes(0, 100 * Kio, true)) GTEST_SKIP() << "this kernel maps no page ahead";
    EXPECT_EQ(std::memcmp(zone_, "avant", 5), 0);
    EXPECT_EQ(zone_[50 * Kio], 0);
    EXPECT_TRUE(toutes(104 * Kio, 1024 * Kio, false));
}

// A buffer of 1 MiB at the start of the zone: what lies past it is not its
// own, and must stay untouched however far the writing is announced.
TEST_F(ZoneFraiche, LAmorceAvanceParPasSansDepasserLaCapacite) {
    amorcer_pages(zone_, 4 * Kio);
    if (!toutes(0, 4 * Kio, true)) GTEST_SKIP() << "this kernel maps no page ahead";
    amorce a;
    const std::size_t capacite = 1024 * Kio;
    a.avant_d_ecrire(zone_, capacite, 10 * Kio);
    EXPECT_TRUE(toutes(0, 10 * Kio, true));
    EXPECT_TRUE(toutes(capacite, 1024 * Kio, false));
    a.avant_d_ecrire(zone_, capacite, 4 * capacite);
    EXPECT_TRUE(toutes(0, capacite, true));
    EXPECT_TRUE(toutes(capacite, 1024 * Kio, false));
}

TEST_F(ZoneFraiche, UnPetitTamponNEstPasAmorce) {
    amorce a;
    a.avant_d_ecrire(zone_ + 2048 * Kio, 16 * Kio, 16 * Kio);
    EXPECT_TRUE(toutes(2048 * Kio, 16 * Kio, false));
}

// Another buffer behind the same object (a list moved or grown) starts
// from its own beginning.
TEST_F(ZoneFraiche, UnAutreTamponRepartDeSonDebut) {
    amorcer_pages(zone_, 4 * Kio);
    if (!toutes(0, 4 * Kio, true)) GTEST_SKIP() << "this kernel maps no page ahead";
    amorce a;
    a.avant_d_ecrire(zone_, 1024 * Kio, 600 * Kio);
    char* autre = zone_ + 2048 * Kio;
    a.avant_d_ecrire(autre, 1024 * Kio, 8 * Kio);
    EXPECT_TRUE(toutes(2048 * Kio, 8 * Kio, true));
}

}  // namespace
