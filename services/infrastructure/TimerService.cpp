/*
 * Defines the four life-cycle steps with empty bodies, so this class adds no work.
 */
#include "services/infrastructure/TimerService.h"

namespace Tessaly::Swishvale::Infrastructure::Services {

void TimerService::OnBuild() {}
void TimerService::OnBegin() {}
void TimerService::OnReBegin() {}
void TimerService::OnEnd() {}

}  // namespace Tessaly::Swishvale::Infrastructure::Services
