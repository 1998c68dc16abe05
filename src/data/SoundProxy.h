#pragma once
// The sounds, keyed by sound id. Table file "Sound.cfg".

#include <string>

#include "src/data/KVProtoBase.h"
#include "src/data/proto/ProConfigFamilies.h"

namespace Tarvo::Data {

class SoundProxy : public KVProtoBase<Protobuf::ProSoundCfg, Protobuf::ProSoundFamily> {
public:
    std::string configFileName() override { return "Sound.cfg"; }
};

} // namespace Tarvo::Data
