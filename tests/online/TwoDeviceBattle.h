#pragma once
// Two devices (TwoDevices.h) set up for battle objects: the game's layers and
// physics settings, a fixed step of 0.02 s and, on each device, a network
// pool that keeps what it handed out.
#include <string>
#include <vector>

#include "app/GameLayers.h"
#include "battle/Net.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/net/NetworkPool.h"
#include "engine/physics/Physics2D.h"
#include "online/TwoDevices.h"

namespace OnlineTest {

// A device's pool: builds from the templates and keeps what it handed out.
class RecordingPool : public Engine::INetworkPool {
public:
    Engine::GameObject* Instantiate(const std::string& templateName, const Engine::Vector3& position,
                                    const Engine::Quaternion& rotation) override {
        Engine::GameObject* object = m_Inner.Instantiate(templateName, position, rotation);
        if (object) made.push_back({templateName, object});
        return object;
    }
    void Destroy(Engine::GameObject* object) override { m_Inner.Destroy(object); }
    // The index-th object of that template still standing.
    Engine::GameObject* Find(const std::string& name, int index = 0) {
        for (auto& m : made)
            if (m.templateName == name && m.object.Get() && index-- == 0) return m.object.Get();
        return nullptr;
    }
    // How many objects of that template were ever made, gone or not.
    int Count(const std::string& name) const {
        int n = 0;
        for (auto& m : made) n += m.templateName == name;
        return n;
    }
    struct Made {
        std::string templateName;
        Engine::Handle<Engine::GameObject> object;
    };
    std::vector<Made> made;

private:
    Engine::DefaultNetworkPool m_Inner;
};

class TwoDeviceBattleTest : public TwoDevicesTest {
protected:
    void SetUp() override {
        TwoDevicesTest::SetUp();
        Engine::Physics2D::ResetSettings();
        Engine::Layers::Clear();
        Tarvex::DefineGameLayers();
        Engine::Time::SetFixedDeltaTime(0.02f);
        As(host, [this] { Tarvex::Net::SetPool(&m_HostPool); });
        As(guest, [this] { Tarvex::Net::SetPool(&m_GuestPool); });
    }
    void TearDown() override {
        TwoDevicesTest::TearDown();
        Engine::Physics2D::ResetSettings();
        Engine::Layers::Clear();
    }

    // The host connected and in a room of that name, the guest joined, each
    // seeing the other.
    void TwoInRoom(const std::string& room) {
        ASSERT_TRUE(Connect(host, "Alpha"));
        ASSERT_TRUE(Connect(guest, "Bravo"));
        As(host, [&] { Engine::Network::CreateRoom(room, {}); });
        ASSERT_TRUE(Pump([&] { return InRoom(host); }));
        As(guest, [&] { Engine::Network::JoinRoom(room); });
        ASSERT_TRUE(Pump([&] { return InRoom(guest) && Players(host) == 2; }));
    }

    RecordingPool m_HostPool, m_GuestPool;
};

} // namespace OnlineTest
