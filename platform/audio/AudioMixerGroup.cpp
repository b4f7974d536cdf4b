/*
 * Works out a group's loudness from the mixer's current parameters on each call, so a changed
 * parameter shows at once.
 */
#include "platform/audio/AudioMixerGroup.h"

#include "platform/audio/AudioMixer.h"

namespace Tessaly::Platform {

float AudioMixerGroup::VolumeDecibels() const {
    float decibels = 0.0f;
    if (!_volumeParameter.empty()) _mixer->GetParameter(_volumeParameter, decibels);
    return decibels;
}

float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    // A group at -20 dB under a parent at -20 dB gives 0.1 * 0.1 = 0.01; one silent ancestor makes
    // the product 0.
    for (const AudioMixerGroup* g = this; g; g = g->_parent)
        gain *= AudioMixer::DecibelsToGain(g->VolumeDecibels());
    return gain;
}

}  // namespace Tessaly::Platform
