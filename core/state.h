// The game's shared state: plain records in fixed-size arrays indexed from 1,
// and single variables. All of it lives in one record, SHARED, so that
// start-up can set every value to zero at once; the names below refer into it.
#pragma once
#include <cstdint>
#include <string>

#include "core/checked_array.h"

// Flags hold TRUE or FALSE, never 1. FLAG turns a C++ comparison into one.
constexpr int16_t TRUE = -1;
constexpr int16_t FALSE = 0;
constexpr int16_t FLAG(bool b) { return b ? TRUE : FALSE; }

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
constexpr int MAPW = 54, MAPH = 19;
constexpr int MAXROOMS = 13, MAXENEMIES = 11, MAXPICKUPS = 6, PACKSLOTS = 5;
constexpr int LOREENTRIES = 8, SPELLCOUNT = 8, REWARDOFFERS = 3;
constexpr int FPSIZE = 11, MAXFPENEMIES = 4, MAXFPITEMS = 4;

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

struct SharedState {
  // Arrays.
  Array2<TILETYPE, MAPW, MAPH> MAPGRID;
  Array1<ROOMTYPE, MAXROOMS> ROOMS;
  Array1<ENEMYTYPE, MAXENEMIES> ENEMIES;
  Array1<PICKUPTYPE, MAXPICKUPS> PICKUPS;
  Array1<INVSLOTTYPE, PACKSLOTS> INVENTORY;
  Array1<LOREENTRYTYPE, LOREENTRIES> LOREBANK;
  Array1<SPELLTYPE, SPELLCOUNT> SPELLS;
  Array1<int16_t, REWARDOFFERS> FLOORREWARDOFFER;
  Array2<int16_t, FPSIZE, FPSIZE> FPMAP;
  Array1<ENEMYTYPE, MAXFPENEMIES> FPENEMIES;
  Array1<PICKUPTYPE, MAXFPITEMS> FPITEMS;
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

inline SharedState SHARED{};

// Every shared value back to zero, FALSE or the empty text.
inline void RESETSHAREDSTATE() { SHARED = SharedState{}; }

inline auto& MAPGRID = SHARED.MAPGRID;
inline auto& ROOMS = SHARED.ROOMS;
inline auto& ENEMIES = SHARED.ENEMIES;
inline auto& PICKUPS = SHARED.PICKUPS;
inline auto& INVENTORY = SHARED.INVENTORY;
inline auto& LOREBANK = SHARED.LOREBANK;
inline auto& SPELLS = SHARED.SPELLS;
inline auto& FLOORREWARDOFFER = SHARED.FLOORREWARDOFFER;
inline auto& FPMAP = SHARED.FPMAP;
inline auto& FPENEMIES = SHARED.FPENEMIES;
inline auto& FPITEMS = SHARED.FPITEMS;
inline auto& ROOMCOUNT = SHARED.ROOMCOUNT;

inline auto& LVL = SHARED.LVL;
inline auto& XP = SHARED.XP;
inline auto& NEXTXP = SHARED.NEXTXP;
inline auto& STATPTS = SHARED.STATPTS;
inline auto& MIGHT = SHARED.MIGHT;
inline auto& WIT = SHARED.WIT;
inline auto& WILL = SHARED.WILL;
inline auto& OCCULT = SHARED.OCCULT;
inline auto& AGILITY = SHARED.AGILITY;
inline auto& HP = SHARED.HP;
inline auto& MAXHP = SHARED.MAXHP;
inline auto& SANITY = SHARED.SANITY;
inline auto& MAXSANITY = SHARED.MAXSANITY;
inline auto& MP = SHARED.MP;
inline auto& MAXMP = SHARED.MAXMP;
inline auto& LANTERN = SHARED.LANTERN;

inline auto& PLAYERNAME = SHARED.PLAYERNAME;
inline auto& PLAYERCLASS = SHARED.PLAYERCLASS;
inline auto& CLASSTITLE = SHARED.CLASSTITLE;
inline auto& PASSIVEDESC = SHARED.PASSIVEDESC;
inline auto& CLASSICALMODE = SHARED.CLASSICALMODE;
inline auto& DEPTH = SHARED.DEPTH;

inline auto& PX = SHARED.PX;
inline auto& PY = SHARED.PY;
inline auto& CURRENTROOMIDX = SHARED.CURRENTROOMIDX;
inline auto& FPX = SHARED.FPX;
inline auto& FPY = SHARED.FPY;
inline auto& FPDIR = SHARED.FPDIR;
inline auto& FPRETX = SHARED.FPRETX;
inline auto& FPRETY = SHARED.FPRETY;

inline auto& KILLSCOUNT = SHARED.KILLSCOUNT;
inline auto& SPELLSCASTCOUNT = SHARED.SPELLSCASTCOUNT;
inline auto& FOUNDLORECOUNT = SHARED.FOUNDLORECOUNT;
inline auto& STEPCOUNTER = SHARED.STEPCOUNTER;

inline auto& GAMESTATE = SHARED.GAMESTATE;
inline auto& TURNCONSUMED = SHARED.TURNCONSUMED;
inline auto& STATMENUOPEN = SHARED.STATMENUOPEN;
inline auto& SPELLMENUOPEN = SHARED.SPELLMENUOPEN;
inline auto& SPELLCURSOR = SHARED.SPELLCURSOR;
inline auto& SPELLSCROLL = SHARED.SPELLSCROLL;

inline auto& MSG = SHARED.MSG;
inline auto& NARR1 = SHARED.NARR1;
inline auto& NARR2 = SHARED.NARR2;
inline auto& NARR3 = SHARED.NARR3;
