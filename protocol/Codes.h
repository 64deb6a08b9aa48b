// The numbers that plain int fields of the messages carry, for the client and the local server alike.
#pragma once

// S2CChangeName.errorCode; any other value is success.
namespace NameError {
enum Id { Invalid = 1, Taken = 2 };
}

// S2CUpdateGiftWithCode.code and S2CExchangeRequest.result; any other value is success.
namespace RedeemResult {
enum Id { Redeemed = 0, Invalid = 1, AlreadyUsed = 2, Refused = 3 /* gift codes only */ };
}

// The state of an Achievement or a MainTask.
namespace GoalState {
enum Id { Open = 0, Reached = 1, Claimed = 2 };
}

// The `double` field of a request that collects a reward: how many times over it is to be paid.
namespace RewardFactor {
enum Id { Plain = 1, Doubled = 2 };

// An advert doubles a reward, and nothing raises it further.
constexpr int Granted(int requested) { return requested == Doubled ? Doubled : Plain; }
}  // namespace RewardFactor
