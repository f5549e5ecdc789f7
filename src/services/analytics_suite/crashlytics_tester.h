// Raises a harmless error now and then, to show that crash reports arrive.
#pragma once

#include "engine/scene/behaviour.h"

namespace halvane {

// In its first frame, and then in every 121st.
class CrashlyticsTester final : public engine::Behaviour {
protected:
    void Update() override;

private:
    int _updatesBeforeException = 0;
};

}  // namespace halvane
