/*
 * Sounds each effect id as a short run of host tones in the order called, so a door falls from 180
 * to 140 and a spell rises from 520 to 680.
 */
#include "core/sound_effects.h"

#include "core/state.h"
#include "host/host.h"

void PLAYSFX(int16_t id) {
  switch (id) {
    case SFXDOOR: sound_tone(180, 1); sound_tone(140, 1); break;
    case SFXSTRIKE: sound_tone(110, 1); break;
    case SFXSPELL: sound_tone(520, 1); sound_tone(680, 1); break;
    case SFXDANGER: sound_tone(65, 1); break;
    case SFXDESCEND: sound_tone(260, 1); sound_tone(210, 1); break;
    default: break;
  }
}
