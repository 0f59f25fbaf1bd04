/*
 * Lets the entry point build its facade without knowing the platform's class; the Android and
 * editor factories implement it.
 */
#pragma once

#include <memory>

#include "appflow/fitchwellsdkwrapper/common/IFitchwellSdkFacade.h"

namespace Velmora::SDK::FitchwellSdkWrapper::Common {

// Builds one platform's facade.
class IInstanceFactory {
public:
    virtual ~IInstanceFactory() = default;
    virtual std::shared_ptr<IFitchwellSdkFacade> BuildFitchwellSdkFacade() = 0;
};

}  // namespace Velmora::SDK::FitchwellSdkWrapper::Common
