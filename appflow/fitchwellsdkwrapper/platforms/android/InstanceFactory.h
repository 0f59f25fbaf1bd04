/*
 * Declares the factory the entry point picks on Android, sparing it an include of the Android
 * facade itself.
 */
#pragma once

#include "appflow/fitchwellsdkwrapper/common/IInstanceFactory.h"

namespace Velmora::SDK::FitchwellSdkWrapper::Platforms::Android {

class InstanceFactory final : public Common::IInstanceFactory {
public:
    std::shared_ptr<Common::IFitchwellSdkFacade> BuildFitchwellSdkFacade() override;
};

}  // namespace Velmora::SDK::FitchwellSdkWrapper::Platforms::Android
