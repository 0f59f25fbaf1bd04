/*
 * Supplies the editor platform's SDK facade: a call makes a new FitchwellSdkFacade and returns it
 * as the common interface.
 */
#include "appflow/fitchwellsdkwrapper/platforms/editor/InstanceFactory.h"

#include "appflow/fitchwellsdkwrapper/platforms/editor/FitchwellSdkFacade.h"

namespace Velmora::SDK::FitchwellSdkWrapper::Platforms::Editor {

std::shared_ptr<Common::IFitchwellSdkFacade> InstanceFactory::BuildFitchwellSdkFacade() { return std::make_shared<FitchwellSdkFacade>(); }

}  // namespace Velmora::SDK::FitchwellSdkWrapper::Platforms::Editor
