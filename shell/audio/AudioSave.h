#pragma once

#include <string_view>
#include <vector>

#include "shell/audio/AudioType.h"
#include "shell/save/ISaveObject.h"

namespace Velmora::BlockGame {

// The volumes in the save store ("audio"), one entry per audio type, refreshed before each save.
struct AudioSave final : ISaveObject {
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.AudioSave";

    struct VolumeData {
        BlockGame::AudioType AudioType = BlockGame::AudioType::Music;
        float Volume = 1.0f;

        template <class V>
        void VisitFields(V& v) {
            v("AudioType", AudioType);
            v("Volume", Volume);
        }
    };

    std::vector<VolumeData> VolumeDatas;

    void Flush() override;
    template <class V>
    void VisitFields(V& v) {
        v("VolumeDatas", VolumeDatas);
    }
};

}  // namespace Velmora::BlockGame
