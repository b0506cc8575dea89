#pragma once

#include <vector>

#include "engine/effects/collider.h"
#include "engine/effects/particle_system.h"

namespace ombrila {

/// Starts and stops several particle systems as one. Its end comes when the first of them dies.
class KPXStartStopParticleScript : public Component {
public:
    /// Null entries are skipped.
    std::vector<ParticleSystem*> particles;

    void playParticles(Action end = {});
    /// Those that are not playing yet emit for `duration` seconds.
    void playParticles(float duration, Action end);
    void playParticlesWithDelay(int delayMs, float duration, Action end);
    void stopParticles();

protected:
    void eachFrame() override;

private:
    Action endDelegate;
};

class VelqoStartStopParticleScript : public KPXStartStopParticleScript {};

/// Several groups, each inactive unless it is playing.
class VelqoMultipleStartStopParticleScript : public Component {
public:
    std::vector<VelqoStartStopParticleScript*> particles;

    void playParticles(int index, Action end = {});
    void stopParticle(int index);
    void stopParticles();
    void delayStopParticles();
    bool isParticleActive(int index) const;

protected:
    void whenAwake() override { stopParticles(); }

private:
    VelqoStartStopParticleScript* groupAt(int index) const;
};

/// A group whose end comes when the last of its systems dies, and whose colliders are solid for a
/// moment when it starts.
class StartStopParticleScript : public Component {
public:
    std::vector<ParticleSystem*> particles;
    Collider2D* boxCollider = nullptr;
    Collider2D* circleCollider = nullptr;

    virtual void playParticles(Action end);
    virtual void stopParticles();

protected:
    void whenAwake() override { stopParticles(); }
    void eachFrame() override;

private:
    void enableColliders(bool isEnabled);

    Action endDelegate;
};

/// Keeps the particle system of its node moving while the game's time stands still.
class KPXUnscalledParticleSimulateScript : public Component {
public:
    bool playAlsoWithNormalTime = true;

protected:
    void eachFrame() override;
};

class VelqoUnscalledParticleSimulateScript : public KPXUnscalledParticleSimulateScript {};

}  // namespace ombrila
