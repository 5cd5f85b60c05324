// The game's shared state: plain records in fixed-size arrays indexed from 1,
// and single variables. All of it lives in one record, `shared`, so that
// start-up can set every value to zero at once; the names below refer into it.
#pragma once
#include <cstdint>
#include <string>

#include "core/checked_array.h"

// Flags hold TRUE or FALSE, never 1. flag() turns a C++ comparison into one.
constexpr int16_t TRUE = -1;
constexpr int16_t FALSE = 0;
constexpr int16_t flag(bool b) { return b ? TRUE : FALSE; }

// Game states.
constexpr int16_t STARTMENU = 0, CHARCREATION = 1, CELLAR = 2, TUNNEL = 3,
                  FLOORREWARD = 4, DIFFICULTYMENU = 5;
// Classes.
constexpr int16_t BRAWLER = 1, ARCHIVIST = 2, MEDIUM = 3, ROGUE = 4;
// Horror kinds.
constexpr int16_t WHISPERER = 1, STALKER = 2, MIRRORSHADE = 3, WARDEN = 4;
// Room kinds.
constexpr int16_t CHAPEL = 1, ARCHIVE = 2, OSSUARY = 3, FLOODEDVAULT = 4;
// Item kinds. On the cellar floor kind 5 is the spell scroll.
constexpr int16_t EMPTY = 0, BANDAGE = 1, LAUDANUM = 2, LANTERNOIL = 3,
                  SALTCHARM = 4, SOULVIAL = 5, CRIMSONELIXIR = 6,
                  GREATERTOME = 7, ARCANESCROLL = 5;
// Spell ids.
constexpr int16_t CANDLEWARD = 1, SOULBOLT = 2, VEILPULSE = 3, LANTERNRITE = 4,
                  SHADOWSTEP = 5, BLOODSIPHON = 6, SALTSIGIL = 7, ABYSSALGAZE = 8;
// Boon ids.
constexpr int16_t IRONRESOLVE = 1, STEADYMIND = 2, ARCANERESERVOIR = 3,
                  DEEPOIL = 4, HARDEARNEDINSIGHT = 5;
// Directions of GETDIRECTIONKEY, and the tunnel facings (not the same codes).
constexpr int16_t NODIRECTION = 0, UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4;
constexpr int16_t NORTH = 0, EAST = 1, SOUTH = 2, WEST = 3;
// Sound effects.
constexpr int16_t SFXDOOR = 1, SFXSTRIKE = 2, SFXSPELL = 3, SFXDANGER = 4,
                  SFXDESCEND = 5;
// Tunnel cells.
constexpr int16_t FPOPEN = 0, FPROCK = 1, FPEXIT = 2;

// Array sizes.
constexpr int map_width = 54, map_height = 19;
constexpr int max_rooms = 13, max_enemies = 11, max_pickups = 6, pack_slots = 5;
constexpr int lore_entries = 8, spell_count = 8, reward_offers = 3;
constexpr int fp_size = 11, max_fp_enemies = 4, max_fp_items = 4;

struct TILETYPE {
  int16_t GLYPH;  // code page 437 character
  int16_t FG;
  int16_t BG;
  int16_t WALKABLE;
  int16_t OPAQUE;
  int16_t ISDOOR;
  int16_t DOOROPEN;
  int16_t ISSTAIRS;
  int16_t ISHOLE;
  int16_t LOREID;
  int16_t SEEN;
  int16_t VISIBLE;
};

struct ROOMTYPE {
  int16_t X, Y, W, H, CX, CY;
  int16_t KIND;
  int16_t VISITED;
  int16_t SEARCHED;
};

struct ENEMYTYPE {
  int16_t ALIVE;
  int16_t KIND;
  int16_t X, Y;
  int16_t HP;
  int16_t GLYPH;
  int16_t FG;
  int16_t STUN;
  int16_t WINDUP;
  int16_t TARGETX, TARGETY;
};

struct PICKUPTYPE {
  int16_t ACTIVE;
  int16_t KIND;
  int16_t X, Y;
  int16_t GLYPH;
  int16_t FG;
};

struct INVSLOTTYPE {
  std::string NAME;
  int16_t KIND;
  int16_t COUNT;
};

struct LOREENTRYTYPE {
  std::string TITLE, TEXT1, TEXT2, SUMMARY;
  float SANITYCOST;
};

struct SPELLTYPE {
  std::string NAME;
  int16_t COST;
  std::string DESC;
  int16_t KNOWN;
  int16_t RANK;
};

struct shared_record {
  // Arrays.
  array_2d<TILETYPE, map_width, map_height> MAPGRID;
  array_1d<ROOMTYPE, max_rooms> ROOMS;
  array_1d<ENEMYTYPE, max_enemies> ENEMIES;
  array_1d<PICKUPTYPE, max_pickups> PICKUPS;
  array_1d<INVSLOTTYPE, pack_slots> INVENTORY;
  array_1d<LOREENTRYTYPE, lore_entries> LOREBANK;
  array_1d<SPELLTYPE, spell_count> SPELLS;
  array_1d<int16_t, reward_offers> FLOORREWARDOFFER;
  array_2d<int16_t, fp_size, fp_size> FPMAP;
  array_1d<ENEMYTYPE, max_fp_enemies> FPENEMIES;
  array_1d<PICKUPTYPE, max_fp_items> FPITEMS;
  int16_t ROOMCOUNT;

  // Character sheet.
  int16_t LVL, XP, NEXTXP, STATPTS;
  int16_t MIGHT, WIT, WILL, OCCULT, AGILITY;
  float HP, MAXHP, SANITY, MAXSANITY, MP, MAXMP, LANTERN;

  // Identity of the run.
  std::string PLAYERNAME;
  int16_t PLAYERCLASS;
  std::string CLASSTITLE, PASSIVEDESC;
  int16_t CLASSICALMODE;
  int16_t DEPTH;

  // Positions.
  int16_t PX, PY, CURRENTROOMIDX;
  int16_t FPX, FPY, FPDIR, FPRETX, FPRETY;

  // Run counters.
  int16_t KILLSCOUNT, SPELLSCASTCOUNT, FOUNDLORECOUNT, STEPCOUNTER;

  // Mode flags.
  int16_t GAMESTATE, TURNCONSUMED, STATMENUOPEN, SPELLMENUOPEN;
  int16_t SPELLCURSOR, SPELLSCROLL;

  // Message lines.
  std::string MSG, NARR1, NARR2, NARR3;
};

inline shared_record shared{};

// Every shared value back to zero, FALSE or the empty text.
inline void reset_shared_state() { shared = shared_record{}; }

inline auto& MAPGRID = shared.MAPGRID;
inline auto& ROOMS = shared.ROOMS;
inline auto& ENEMIES = shared.ENEMIES;
inline auto& PICKUPS = shared.PICKUPS;
inline auto& INVENTORY = shared.INVENTORY;
inline auto& LOREBANK = shared.LOREBANK;
inline auto& SPELLS = shared.SPELLS;
inline auto& FLOORREWARDOFFER = shared.FLOORREWARDOFFER;
inline auto& FPMAP = shared.FPMAP;
inline auto& FPENEMIES = shared.FPENEMIES;
inline auto& FPITEMS = shared.FPITEMS;
inline auto& ROOMCOUNT = shared.ROOMCOUNT;

inline auto& LVL = shared.LVL;
inline auto& XP = shared.XP;
inline auto& NEXTXP = shared.NEXTXP;
inline auto& STATPTS = shared.STATPTS;
inline auto& MIGHT = shared.MIGHT;
inline auto& WIT = shared.WIT;
inline auto& WILL = shared.WILL;
inline auto& OCCULT = shared.OCCULT;
inline auto& AGILITY = shared.AGILITY;
inline auto& HP = shared.HP;
inline auto& MAXHP = shared.MAXHP;
inline auto& SANITY = shared.SANITY;
inline auto& MAXSANITY = shared.MAXSANITY;
inline auto& MP = shared.MP;
inline auto& MAXMP = shared.MAXMP;
inline auto& LANTERN = shared.LANTERN;

inline auto& PLAYERNAME = shared.PLAYERNAME;
inline auto& PLAYERCLASS = shared.PLAYERCLASS;
inline auto& CLASSTITLE = shared.CLASSTITLE;
inline auto& PASSIVEDESC = shared.PASSIVEDESC;
inline auto& CLASSICALMODE = shared.CLASSICALMODE;
inline auto& DEPTH = shared.DEPTH;

inline auto& PX = shared.PX;
inline auto& PY = shared.PY;
inline auto& CURRENTROOMIDX = shared.CURRENTROOMIDX;
inline auto& FPX = shared.FPX;
inline auto& FPY = shared.FPY;
inline auto& FPDIR = shared.FPDIR;
inline auto& FPRETX = shared.FPRETX;
inline auto& FPRETY = shared.FPRETY;

inline auto& KILLSCOUNT = shared.KILLSCOUNT;
inline auto& SPELLSCASTCOUNT = shared.SPELLSCASTCOUNT;
inline auto& FOUNDLORECOUNT = shared.FOUNDLORECOUNT;
inline auto& STEPCOUNTER = shared.STEPCOUNTER;

inline auto& GAMESTATE = shared.GAMESTATE;
inline auto& TURNCONSUMED = shared.TURNCONSUMED;
inline auto& STATMENUOPEN = shared.STATMENUOPEN;
inline auto& SPELLMENUOPEN = shared.SPELLMENUOPEN;
inline auto& SPELLCURSOR = shared.SPELLCURSOR;
inline auto& SPELLSCROLL = shared.SPELLSCROLL;

inline auto& MSG = shared.MSG;
inline auto& NARR1 = shared.NARR1;
inline auto& NARR2 = shared.NARR2;
inline auto& NARR3 = shared.NARR3;
