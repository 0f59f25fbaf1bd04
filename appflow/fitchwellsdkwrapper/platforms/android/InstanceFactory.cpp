/*
 * Builds the Android facade through Create, which sets up shared ownership and hooks up the
 * callbacks before anyone can use it.
 */
#include "appflow/fitchwellsdkwrapper/platforms/android/InstanceFactory.h"

#include "appflow/fitchwellsdkwrapper/platforms/android/FitchwellSdkFacade.h"

namespace Velmora::SDK::FitchwellSdkWrapper::Platforms::Android {

std::shared_ptr<Common::IFitchwellSdkFacade> InstanceFactory::BuildFitchwellSdkFacade() { return FitchwellSdkFacade::Create(); }

}  // namespace Velmora::SDK::FitchwellSdkWrapper::Platforms::Android
